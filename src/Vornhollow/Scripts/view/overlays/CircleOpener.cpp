/*
 * Drives a single number, curOpen, with a tween and resizes the ring around its centre at each
 * step. Two flags let the opening start once and finish once, whether the tween runs out or a
 * pause cuts it short.
 */
#include "Vornhollow/Scripts/view/overlays/CircleOpener.h"

#include <algorithm>
#include <cmath>

#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(CircleOpener);

void CircleOpener::Awake() {
    // Unlike the other views, it covers the city from the start.
    if (auto* shown = content.TryGet()) shown->SetActive(true);
}

void CircleOpener::OnStartUpMediator(bool /*start*/) {
    if (started_) return;
    started_ = true;
    const auto* canvas = gameObject().GetComponentInParent<mw::Canvas>();
    const mw::Vec2 size = canvas ? canvas->size() : mw::Vec2(1440, 2560);
    // A negative start keeps the hole shut at first, since OnUpdateCurOpen treats it as zero: 1440
    // wide starts at -720.
    curOpen = -size.x / 2;
    OnUpdateCurOpen();
    // Half the diagonal takes the hole out to the corners: about 1469 units for 1440 by 2560.
    const float open = std::sqrt(size.x * size.x + size.y * size.y) / 2;
    auto& tween = mw::Tweens::Value<float>([this] { return curOpen; }, [this](const float& value) { curOpen = value; },
                                           open, kOpenSeconds, mw::Ref<mw::Object>(&gameObject()));
    tween.SetEase(mw::Ease::OutCirc)
        .OnUpdate([self = mw::Ref<CircleOpener>(this)] {
            if (auto* alive = self.TryGet()) alive->OnUpdateCurOpen();
        })
        .OnComplete([self = mw::Ref<CircleOpener>(this)] {
            if (auto* alive = self.TryGet()) alive->Completed();
        });
    opening_ = mw::TweenHandle(tween);
}

void CircleOpener::OnUpdateCurOpen() {
    auto* mask = maskTransform.TryGet();
    if (!mask) return;
    // With a ring of 3000 the reach is 3000 while shut and about 4469 when a 1440 by 2560 canvas
    // is open.
    const float reach = std::max(curOpen, 0.0f) + ringWidth;
    mask->SetOffsetMax({reach, reach});
    mask->SetOffsetMin({-reach, -reach});
}

void CircleOpener::Completed() {
    if (completed_) return;
    completed_ = true;
    opening_.Kill();
    mw::GameObject::Destroy(gameObject());
    ScreenProxy::instance().CircleOpened();
}

void CircleOpener::OnApplicationPause(bool /*paused*/) {
    // A pause kills every tween; an opening caught in it would leave the city masked for good, so it ends now.
    if (started_) Completed();
}

}  // namespace Vornhollow
