#pragma once

#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {

/// On a lane's object: the parts of the city (buildings and others) that must all be shown before the lane opens.
class SplineRequirements : public mw::Component {
public:
    std::vector<mw::Ref<mw::GameObject>> buildings;

    std::string_view TypeName() const override { return "SplineRequirements"; }
    BOOST_DESCRIBE_CLASS(SplineRequirements, (mw::Component), (buildings), (), ())
};

}  // namespace Vornhollow
