/*
 * Scrolls by writing the content's anchoredPosition. Pointer events place it during a drag, while
 * LateUpdate measures the speed; after release LateUpdate applies the wheel, the spring back or
 * the glide. Overshoot is the shared measure of how far the content lies out of bounds, and drag,
 * wheel and spring all correct by it.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Input.h"
#include "engine/ui/Canvas.h"

namespace mw {

MW_REGISTER_COMPONENT(ScrollView);
namespace {

// How far content that is pulled `overshoot` past an edge shows as pulled: less and less the further it goes.
float Rubber(float overshoot, float view) {
    // Also keeps an empty view out of the division below. In a view of 500, a pull of 100 shows as
    // about 50, and no pull shows as much as the view's own size.
    if (overshoot == 0 || view <= 0) return 0;
    const float shown = (1 - 1 / (std::abs(overshoot) * 0.55f / view + 1)) * view;
    return overshoot < 0 ? -shown : shown;
}

}  // namespace

Rect ScrollView::Viewport() const {
    const auto* rect = GetComponent<RectTransform>();
    return rect ? rect->rect() : Rect{};
}

// Worked out from the current fields, not the last layout, so a position just written counts at
// once. Callers check `content` first.
Rect ScrollView::ContentRect() const { return content->RectIn(Viewport()); }

Vec2 ScrollView::Overshoot(Vec2 shift) const {
    const Rect view = Viewport();
    const Rect placed = ContentRect();
    const Rect shown{placed.min + shift, placed.max + shift};
    Vec2 move{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        // Content smaller than the view keeps to its left or top edge.
        if (shown.Size()[axis] <= view.Size()[axis]) {
            // y points up, so the top edge is max.y.
            move[axis] = axis == 0 ? view.min.x - shown.min.x : view.max.y - shown.max.y;
        } else if (shown.min[axis] > view.min[axis]) {
            move[axis] = view.min[axis] - shown.min[axis];
        } else if (shown.max[axis] < view.max[axis]) {
            move[axis] = view.max[axis] - shown.max[axis];
        }
    }
    // An axis that does not scroll reports no overshoot and is therefore never corrected.
    return move * Axes();
}

Vec2 ScrollView::normalizedPosition() const {
    if (!content) return {0, 0};
    const Rect view = Viewport();
    const Rect placed = ContentRect();
    Vec2 position{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        const float range = placed.Size()[axis] - view.Size()[axis];
        // With a view from 0 to 100 and content from -50 to 250, the range is 200 and the position
        // 0.25. Content that fits reads 0.
        if (range > 0) position[axis] = (view.min[axis] - placed.min[axis]) / range;
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    if (!content) return;
    const Rect view = Viewport();
    const Rect placed = ContentRect();
    for (int axis = 0; axis < 2; ++axis) {
        const float range = placed.Size()[axis] - view.Size()[axis];
        if (range <= 0 || Axes()[axis] == 0) continue;
        // Moves by the difference between the wanted and the present lower edge. The position is
        // not clamped; outside 0 to 1 the content springs back in LateUpdate.
        content->anchoredPosition[axis] += view.min[axis] - range * position[axis] - placed.min[axis];
    }
    StopMovement();
}

void ScrollView::OnPointerDown(const PointerEvent& event) {
    if (!content) return;
    dragging_ = true;
    // Touching a gliding content stops it.
    velocity_ = {0, 0};
    pressContent_ = lastPoint_ = content->anchoredPosition;
    pressPoint_ = event.position;
    onBeginDrag.Invoke();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!content || !dragging_) return;
    // Measured from the press, not added up frame by frame, so the rubber's damping does not build
    // on itself.
    const Vec2 target = pressContent_ + (event.position - pressPoint_) * Axes();
    content->anchoredPosition = target;
    // Overshoot reads the content's position, so the undamped target has to be written first.
    const Vec2 back = Overshoot();
    if (elasticity <= 0) {
        content->anchoredPosition += back;
        return;
    }
    const Vec2 view = Viewport().Size();
    // Goes back to the edge, then out again by the damped amount.
    content->anchoredPosition += back - Vec2(Rubber(back.x, view.x), Rubber(back.y, view.y));
}

// The velocity is kept, for LateUpdate to glide on with.
void ScrollView::OnPointerUp(const PointerEvent&, bool) { dragging_ = false; }

void ScrollView::OnDisable() {
    dragging_ = false;
    StopMovement();
}

// The mouse wheel over the view scrolls it a step at a time, along its vertical axis if it has one, and never past
// an edge.
bool ScrollView::Wheel(Vec2& position) {
    const float steps = Input::wheel();
    if (steps == 0) return false;
    const auto* canvas = gameObject().GetComponentInParent<Canvas>();
    const auto* rect = GetComponent<RectTransform>();
    if (!canvas || !rect || !rect->CanvasRect().Contains(canvas->ScreenToCanvas(Input::mousePosition()))) return false;
    const int axis = vertical ? 1 : 0;
    if (axis == 0 && !horizontal) return false;
    // Positive steps move the content down, towards showing its top, or right, towards showing its
    // left end.
    position[axis] += (axis == 1 ? -steps : steps) * wheelStep;
    // Overshoot looks at the content and not at the argument, so `position` must refer to the
    // content's anchoredPosition.
    position += Overshoot();
    velocity_ = {0, 0};
    return true;
}

void ScrollView::LateUpdate() {
    const float delta = Time::deltaTime();
    if (!content || delta <= 0) return;
    Vec2& position = content->anchoredPosition;
    if (dragging_) {
        // Smoothed, so that the speed at release is the speed of the last few frames, not of the last one alone.
        velocity_ = glm::mix(velocity_, (position - lastPoint_) / delta, std::min(1.0f, delta * 10));
        lastPoint_ = position;
        return;
    }
    if (Wheel(position)) return;
    const Vec2 back = Overshoot();
    for (int axis = 0; axis < 2; ++axis) {
        if (back[axis] != 0) {
            // With an elasticity of 0.1, a frame of 0.02 s covers a fifth of the way left. The cap
            // keeps a long frame from passing the edge.
            const float share = elasticity > 0 ? std::min(1.0f, delta / elasticity) : 1;
            // The last half unit is taken at once, as shares alone would never quite arrive.
            position[axis] += std::abs(back[axis]) < 0.5f ? back[axis] : back[axis] * share;
            velocity_[axis] = 0;
        } else if (inertia) {
            // Raising the rate to the frame's length makes the speed lost in a second the same at
            // any frame rate.
            velocity_[axis] *= std::pow(decelerationRate, delta);
            if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
            position[axis] += velocity_[axis] * delta;
        } else {
            velocity_[axis] = 0;
        }
    }
    velocity_ *= Axes();
}

}  // namespace mw
