#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenHandle.h"

namespace Vornhollow {

/// One district statue of a city scene: its district, the statue itself and the camera that circles it while the
/// statue is shown off, with the timeline of that flight.
class StatuePresentation : public mw::Component {
public:
    int districtUid = 0;
    mw::Ref<mw::GameObject> cam;
    mw::Ref<mw::GameObject> statue;
    mw::TweenHandle sequence;
    bool abortAnimation = false;

    /// Circles the statue with the camera; the timeline ends the flight after a while unless it was cut short.
    void StartRotation();
    /// Stops the flight once: the timeline's own end then does nothing.
    void AbortAnimation();
    void SwitchStatueCamOff();

    std::string_view TypeName() const override { return "StatuePresentation"; }
    BOOST_DESCRIBE_CLASS(StatuePresentation, (mw::Component), (districtUid, cam, statue), (), ())

protected:
    void Start() override;
};

}  // namespace Vornhollow
