#include "Vornhollow/Scripts/view/tutorial/TutorialMediator.h"

#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/view/DefaultPopup.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(TutorialMediator);

namespace {

constexpr float kLoopSeconds = 2;
constexpr float kHalfBounceSeconds = 1;

bool CityCovered() { return DefaultPopup::modalPopup.TryGet() != nullptr; }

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
        return rect->CanvasRect().Center() + mw::Vec2(0, OFFSET_2D);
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
    const auto point = TargetPoint();
    if (!point) return;
    if (auto* rect = arrowContainer.TryGet() ? arrowContainer->GetComponent<mw::RectTransform>() : nullptr)
        rect->anchoredPosition = *point;
}

void TutorialMediator::OnDestroy() { StopAnimation(); }

}  // namespace Vornhollow
