#pragma once

#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/DefaultMediator.h"

namespace mw {
class BezierSplineComponent;
}

// Shows the aircraft of the city: hands the flight paths to the aircraft model, makes the figures, runs and stops
// their rotors, and flies every aircraft along its path once a frame.
namespace Vornhollow {

class HeliClass;

class HeliMediator : public DefaultMediator {
public:
    std::vector<mw::Ref<HeliClass>> heliTemplates;
    std::vector<mw::Ref<mw::BezierSplineComponent>> splines;

    std::string_view TypeName() const override { return "HeliMediator"; }

    BOOST_DESCRIBE_CLASS(HeliMediator, (DefaultMediator), (heliTemplates), (), ())
};

}  // namespace Vornhollow
