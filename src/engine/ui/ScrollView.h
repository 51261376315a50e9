#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace mw {

/// Lets the player drag `content`, a child of this object, inside this object's rectangle, the viewport. Let go, the
/// content glides on and slows down, and springs back when it was pulled past an edge. Presses that begin on a button
/// in the content become drags of the view once they move far enough.
class ScrollView : public Component, public PointerHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// The share of its speed that a gliding content keeps after one second.
    float decelerationRate = 0.135f;
    /// Content may be pulled past its edges and springs back in about this many seconds; 0 clamps it.
    float elasticity = 0.1f;
    /// Canvas units that one step of the mouse wheel scrolls.
    float wheelStep = 120;
    UiEvent<> onBeginDrag;

    std::string_view TypeName() const override { return "ScrollView"; }
    Vec2 velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }
    void StopMovement() { velocity_ = {0, 0}; }
    /// 0 to 1 on each axis: 0 shows the left or bottom end of the content, 1 the right or top end.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    bool TakesDrags() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event, bool over) override;

    BOOST_DESCRIBE_CLASS(ScrollView, (Component),
                         (content, horizontal, vertical, inertia, decelerationRate, elasticity, wheelStep, onBeginDrag,
                          StopMovement),
                         (), ())

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    Rect Viewport() const;
    bool Wheel(Vec2& position);
    Rect ContentRect() const;
    /// How far the content must move on each axis to be back inside its bounds.
    Vec2 Overshoot(Vec2 shift = {0, 0}) const;
    Vec2 Axes() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }

    bool dragging_ = false;
    Vec2 velocity_{0, 0};
    Vec2 pressContent_{0, 0};
    Vec2 pressPoint_{0, 0};
    Vec2 lastPoint_{0, 0};
};

}  // namespace mw
