#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// Turns the pointers of each frame into camera gestures and taps. A short press that barely moves is a tap: it is
// ray-cast and reports each hit object, at most five, nearest first; a long press or a drag reports nothing. Presses
// that begin on the interface belong to the interface, unless it hands one over with BeginFromInterface.
namespace mw {

class GameObject;
class TouchCamera;

class TouchInputController : public Component {
public:
    /// Longer presses are not taps.
    float longTapSeconds = 0.5f;
    /// Moving further than this, in points, makes a press a drag.
    float dragSlop = 12;
    float wheelStep = 1.15f;
    float maxRayDistance = 5000;
    /// Called once per hit object of a tap.
    Callback<GameObject&> onPick;

    /// Whether a screen point is over an interface element that takes presses; the interface sets it.
    static std::function<bool(Vec2)>& IsOverInterface();

    std::string_view TypeName() const override { return "TouchInputController"; }
    /// Lets a press that began on an interface element pan the camera, as if it had begun on the city.
    void BeginFromInterface(int pointerId);
    /// Ray-casts a tap at a screen point (window pixels, y down) and reports what it hits.
    void Tap(Vec2 screenPoint);

    BOOST_DESCRIBE_CLASS(TouchInputController, (Component), (longTapSeconds, dragSlop, wheelStep, maxRayDistance), (),
                         ())

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    struct Tracked {
        int id;
        bool dragging = false;
        bool tappable = true;
    };
    Tracked* Track(int id);
    TouchCamera* camera() const;
    void Pinch(TouchCamera& camera);

    std::vector<Tracked> tracked_;
    int probe_ = 0;
    float lastPinchDistance_ = 0;
};

}  // namespace mw
