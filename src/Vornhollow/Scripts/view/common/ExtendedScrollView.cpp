/*
 * Scrolls the content of the scroll view on the same object until a chosen child sits near the
 * top. A jump sets the position at once, while a smooth move runs as a routine whose handle is
 * kept, so that a new navigation or a drag can stop it. Awake must have found the scroll view
 * first.
 */
#include "Vornhollow/Scripts/view/common/ExtendedScrollView.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(ExtendedScrollView);

void ExtendedScrollView::Awake() {
    auto* scroll = GetComponent<mw::ScrollView>();
    if (!scroll) throw std::logic_error(gameObject().name() + " has no scroll view");
    scrollRectComp = mw::Ref<mw::ScrollView>(scroll);
    scroll->onBeginDrag.AddListener(mw::Action(this, &ExtendedScrollView::StopCurrentlyRunningNavigation));
}

void ExtendedScrollView::NavigateToChildIndex(int index, bool instantly) {
    StopCurrentlyRunningNavigation();
    if (instantly) return SnapInstantlyToChild(index);
    navigation_ = StartRoutine(SnapSmoothlyToChild(index));
}

void ExtendedScrollView::StopCurrentlyRunningNavigation() {
    StopRoutine(navigation_);
    navigation_ = {};
}

// Both points are taken in this view's own space, and scrolling moves them together, so their
// difference stays the same. With the content at y 0 and the child at -300, y is 0 + 300 - 70 =
// 230.
mw::Vec2 ExtendedScrollView::TargetFor(int index) const {
    auto& content = *scrollRectComp->content;
    const auto& own = transform();
    const mw::Vec3 c = own.InverseTransformPoint(content.transform().position());
    const mw::Vec3 p = own.InverseTransformPoint(content.gameObject().GetChild(index).transform().position());
    return {c.x - p.x, c.y - p.y - kBelowTop};
}

void ExtendedScrollView::SnapInstantlyToChild(int index) {
    scrollRectComp->StopMovement();
    auto& content = *scrollRectComp->content;
    content.anchoredPosition = {content.anchoredPosition.x, TargetFor(index).y};
}

mw::Routine ExtendedScrollView::SnapSmoothlyToChild(int index) {
    scrollRectComp->StopMovement();
    auto content = scrollRectComp->content;
    const mw::Vec2 start = content->anchoredPosition;
    const mw::Vec2 target = TargetFor(index);
    while (true) {
        const float step = kSpeed * mw::Time::deltaTime();
        const mw::Vec2 at = content->anchoredPosition;
        const mw::Vec2 toTarget = target - at;
        const float distance = glm::length(toTarget);
        // At 2500 units a second, a frame of 0.02 s moves 50. A shorter remainder lands on the
        // target, which also avoids dividing by a zero distance.
        const mw::Vec2 moved = distance <= step ? target : at + toTarget / distance * step;
        content->anchoredPosition = {start.x, moved.y};
        if (std::abs(std::abs(moved.y) - std::abs(target.y)) <= step) break;
        co_await mw::EndOfFrame();
    }
    navigation_ = {};
}

}  // namespace Vornhollow
