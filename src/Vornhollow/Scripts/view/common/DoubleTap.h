#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Input.h"

// Two quick taps on the city zoom the camera in, the next two out again.
namespace Vornhollow {

class DoubleTap : public mw::Component {
public:
    int TapCount = 0;
    float MaxDubbleTapTime = 0.2f;
    float NewTime = 0;
    bool zoomIn = true;

    std::string_view TypeName() const override { return "DoubleTap"; }

    void HandleTouch(int touchFingerId, mw::PointerPhase phase);

    BOOST_DESCRIBE_CLASS(DoubleTap, (mw::Component), (MaxDubbleTapTime), (), ())

protected:
    void Start() override { TapCount = 0; }
    void Update() override;
};

}  // namespace Vornhollow
