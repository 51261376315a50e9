#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// Moves the camera it sits on over the ground: a drag pans it with inertia inside its bounds, the wheel and a pinch
// zoom it, and it glides to a point on request. Gestures come from the TouchInputController beside it; switching
// either component off stops that part.
namespace mw {

class Camera;

class TouchCamera : public Component {
public:
    /// The camera's position is kept inside these on the ground plane (x, z).
    Vec2 boundsMin{-100};
    Vec2 boundsMax{100};
    /// The zoom is the camera's height above the ground.
    float zoomMin = 30;
    float zoomMax = 160;
    float groundHeight = 0;
    /// How fast a flick slows down, per second.
    float damping = 5;
    float focusSeconds = 0.6f;

    std::string_view TypeName() const override { return "TouchCamera"; }

    float zoom() const;
    /// Moves along the view so that the height is `value` (within the limits) and the centre of view stays put.
    void SetZoom(float value);
    void SetBounds(Vec2 min, Vec2 max);
    /// Puts the camera back inside its bounds, after something else placed it.
    void ApplyBounds();
    /// Glides until the centre of view is over `point`.
    void FocusOn(Vec3 point);
    /// Puts the centre of view over `point` at once.
    void CenterOn(Vec3 point);
    bool focusing() const { return focus_.has_value(); }

    // Gestures, from the input controller. Screen points are window pixels, y down.
    void Drag(Vec2 from, Vec2 to);
    /// A frame in which the finger is down but did not move: a release after it is no flick.
    void HoldStill();
    void Release();
    void Zoom(float factor, Vec2 around);
    void StopMotion();

    /// The point on the ground under a screen point, if the camera looks at the ground there.
    std::optional<Vec3> GroundPoint(Vec2 screenPoint) const;
    Camera* view() const;

    BOOST_DESCRIBE_CLASS(TouchCamera, (Component),
                         (boundsMin, boundsMax, zoomMin, zoomMax, groundHeight, damping, focusSeconds), (), ())

protected:
    void Update() override;

private:
    Vec3 CentreOfView() const;
    /// Where the camera stands, inside its bounds, to have `point` in the centre of view.
    Vec3 PlaceFor(Vec3 point) const;
    void MoveBy(Vec3 offset);

    Vec3 velocity_{0};
    bool dragging_ = false;
    struct Focus {
        Vec3 from;
        Vec3 to;
        float elapsed = 0;
    };
    std::optional<Focus> focus_;
};

}  // namespace mw
