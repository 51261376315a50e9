#include "Vornhollow/Scripts/view/tutorial/TutorialMediator.h"

#include <algorithm>

#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/view/DefaultPopup.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TouchCamera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(TutorialMediator);

namespace {

constexpr float kLoopSeconds = 2;
constexpr float kHalfBounceSeconds = 1;

bool CityCovered() { return DefaultPopup::modalPopup.TryGet() != nullptr; }

// The part of the screen the bars leave free, as a share of its width and height from the lower left.
constexpr float kFreeLeft = 0.1f;
constexpr float kFreeRight = 0.9f;
constexpr float kFreeBottom = 0.2f;
constexpr float kFreeTop = 0.75f;

bool InFreeView(const mw::Camera& camera, mw::Vec3 world) {
    const mw::Vec3 at = camera.WorldToViewportPoint(world);
    return at.z > 0 && at.x >= kFreeLeft && at.x <= kFreeRight && at.y >= kFreeBottom && at.y <= kFreeTop;
}

bool HasTarget() {
    const auto& screen = ScreenProxy::instance();
    return screen.currentTutorialArrowTrans3D || screen.currentTutorialArrowTrans2D;
}

}  // namespace

void TutorialMediator::OnStartUpMediator(bool start) {
    if (auto* shown = content.TryGet()) shown->SetActive(false);
    auto& screen = ScreenProxy::instance();
    screen.Listen(start, ScreenProxy::EVENT_SHOW_TUTORIAL_ARROW, {this, &TutorialMediator::OnShow});
    screen.Listen(start, ScreenProxy::EVENT_HIDE_TUTORIAL_ARROW, {this, &TutorialMediator::OnHide});
    if (!start) return OnHide(EventData::EMPTY());
    if (!HasTarget()) return mw::Log::Debug("TutorialMediator OnStartUpMediator no transform");
    mw::Log::Debug("TutorialMediator OnStartUpMediator has transform");
    OnShow(EventData::EMPTY());
}

void TutorialMediator::OnShow(const EventData&) {
    // Each showing is a new request to look: a marker's pooled icon may stand somewhere else by now.
    broughtIntoView = {};
    if (auto* shown = content.TryGet()) shown->SetActive(true);
    StartAnimation();
}

void TutorialMediator::OnHide(const EventData&) {
    if (HasTarget()) return OnShow(EventData::EMPTY());
    Hide();
}

void TutorialMediator::Hide() {
    if (auto* shown = content.TryGet()) shown->SetActive(false);
    StopAnimation();
}

void TutorialMediator::StartAnimation() {
    if (hasAnimation) return;
    if (sequence) sequence->Kill();
    hasAnimation = true;
    sequence = TSequence::Sequence();
    sequence->SetDelay(kLoopSeconds).SetInfiniteLoops().AppendCallback([me = mw::Ref<TutorialMediator>(this)] {
        if (me) me->Bounce();
    });
    Bounce();
}

void TutorialMediator::StopAnimation() {
    hasAnimation = false;
    if (sequence) sequence->Kill();
    sequence.reset();
}

void TutorialMediator::Bounce() {
    mw::Tweens::Kill(*this);
    auto* container = arrowContainer.TryGet();
    if (!container || container->childCount() == 0) return;
    auto* arrow = container->children().front()->GetComponent<mw::RectTransform>();
    if (!arrow) return;
    const mw::Ref<mw::RectTransform> rect(arrow);
    const auto get = [rect] { return rect ? rect->anchoredPosition.y : 0.0f; };
    const auto set = [rect](float y) {
        if (rect) rect->anchoredPosition.y = y;
    };
    mw::Tweens::Sequence()
        .Append(mw::Tweens::Value<float>(get, set, BOUNCE_HEIGHT, kHalfBounceSeconds))
        .Append(mw::Tweens::Value<float>(get, set, 0.0f, kHalfBounceSeconds))
        .SetTarget(mw::Ref<TutorialMediator>(this));
}

std::optional<mw::Vec2> TutorialMediator::TargetPoint() const {
    auto& screen = ScreenProxy::instance();
    if (auto* target = CityCovered() ? nullptr : screen.currentTutorialArrowTrans3D.TryGet()) {
        auto* camera = screen.mainCamera.TryGet();
        auto* canvas = gameObject().GetComponentInParent<mw::Canvas>();
        if (!camera || !canvas) return std::nullopt;
        const mw::Vec3 pixel = camera->WorldToScreenPoint(target->transform().position());
        return canvas->ScreenToCanvas({pixel.x, pixel.y}) + mw::Vec2(0, OFFSET_3D);
    }
    if (auto* target = screen.currentTutorialArrowTrans2D.TryGet()) {
        auto* rect = target->GetComponent<mw::RectTransform>();
        if (!rect) return std::nullopt;
        // The fingertip touches the control's upper edge: a full offset above a low button lands on the row over it.
        const mw::Rect area = rect->CanvasRect();
        return mw::Vec2(area.Center().x, std::min(area.Center().y + OFFSET_2D, area.max.y));
    }
    return std::nullopt;
}

void TutorialMediator::LateUpdate() {
    auto* shown = content.TryGet();
    if (!shown || !shown->activeSelf()) return;
    auto& screen = ScreenProxy::instance();
    for (const auto* target : {&screen.currentTutorialArrowTrans3D, &screen.currentTutorialArrowTrans2D}) {
        if (target->TryGet() && !target->Get()->activeInHierarchy()) {
            mw::Log::Debug("TutorialMediator object of interest was deactivated");
            OnHide(EventData::EMPTY());
        }
    }
    // A popup covers the city: the hand points at a control of the popup, or waits rather than point at what the
    // popup hides.
    const bool covered =
        screen.currentTutorialArrowTrans3D.TryGet() && CityCovered() && !screen.currentTutorialArrowTrans2D.TryGet();
    if (auto* container = arrowContainer.TryGet(); container && container->activeSelf() == covered)
        container->SetActive(!covered);
    if (!covered) BringTargetIntoView();
    const auto point = TargetPoint();
    if (!point) return;
    if (auto* rect = arrowContainer.TryGet() ? arrowContainer->GetComponent<mw::RectTransform>() : nullptr)
        rect->anchoredPosition = *point;
}

// A hand at the edge of the screen pointing at something out of view leads nowhere: the camera goes to the target
// of the city once each time it is shown, and the player is free to look away from it afterwards.
void TutorialMediator::BringTargetIntoView() {
    auto& screen = ScreenProxy::instance();
    auto* target = screen.currentTutorialArrowTrans3D.TryGet();
    if (!target || target == broughtIntoView.TryGet()) return;
    // While another camera flies (a statue's), the city's camera waits: the target is brought into view after.
    const auto* camera = screen.mainCamera.TryGet();
    const auto* touch = screen.mtc.TryGet();
    if (!camera || !touch || !camera->isActiveAndEnabled() || !touch->isActiveAndEnabled()) return;
    broughtIntoView = mw::Ref<mw::GameObject>(target);
    const mw::Vec3 at = target->transform().position();
    if (InFreeView(*camera, at)) return;
    screen.FocusCamOn(at.x, at.y, at.z);
}

void TutorialMediator::OnDestroy() { StopAnimation(); }

}  // namespace Vornhollow
