/*
 * Starts tweens for a scale pop, a checkmark's entrance and a move of an anchored position. The
 * calls only set the animation up and return; the tweens then reach their objects through mw::Ref
 * handles.
 */
#include "Vornhollow/Scripts/utils/common/AnimateUtil.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

namespace {

constexpr float kGrowSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.4f;
constexpr mw::Vec3 kCheckmarkStart{2.6f, 2.6f, 2.6f};
constexpr float kCheckmarkLandSeconds = 1;
constexpr float kCheckmarkFadeSeconds = 2;

}  // namespace

void AnimateUtil::AnimateObjIncrease(mw::GameObject& o) {
    const auto target = mw::Ref<mw::GameObject>(&o);
    auto& pop = mw::Tweens::Sequence();
    // The zero-length first step sets the scale to 1, so the growth starts there whatever scale
    // the object had.
    pop.Append(mw::Tweens::Scale(target, mw::Vec3(1), 0))
        .Append(mw::Tweens::Scale(target, targetScale, kGrowSeconds).SetEase(mw::Ease::InBounce))
        .Append(mw::Tweens::Scale(target, mw::Vec3(1), kShrinkSeconds).SetEase(mw::Ease::OutCirc));
    pop.SetTarget(target);
}

void AnimateUtil::AnimateCheckmarkAppearance(mw::UiImage& img) {
    auto& object = img.gameObject();
    object.SetActive(true);
    // Alpha and scale get their starting values before the tweens begin, so the activated image
    // does not show at its final look first.
    img.color.a = 0;
    object.transform().SetLocalScale(kCheckmarkStart);
    // This tween and the fade below are separate, not a sequence: the scale settles after 1 second
    // while the alpha keeps rising until 2.
    mw::Tweens::Scale(mw::Ref<mw::GameObject>(&object), mw::Vec3(1), kCheckmarkLandSeconds)
        .SetEase(mw::Ease::OutElastic);
    const auto image = mw::Ref<mw::UiImage>(&img);
    mw::Tweens::Fade(
        image, [image] { return image->color.a; }, [image](const float& alpha) { image->color.a = alpha; }, 1,
        kCheckmarkFadeSeconds);
}

void AnimateUtil::AnimateCheckmarkAppearance(mw::GameObject& o) {
    // Without a UiImage nothing happens; the object is not even activated.
    if (auto* image = o.GetComponent<mw::UiImage>()) AnimateCheckmarkAppearance(*image);
}

mw::Tween& AnimateUtil::MoveAnchored(mw::RectTransform& rect, mw::Vec2 to, float seconds) {
    const auto target = mw::Ref<mw::RectTransform>(&rect);
    // The tween's target is the game object, not the rect, and it is returned so that the caller
    // can configure it further.
    return mw::Tweens::Value<mw::Vec2>([target] { return target->anchoredPosition; },
                                       [target](const mw::Vec2& at) { target->anchoredPosition = at; }, to, seconds,
                                       mw::Ref<mw::Object>(&rect.gameObject()));
}

}  // namespace Vornhollow
