#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/model/vo/BuildingOperation.h"
#include "engine/scene/Component.h"

namespace Vornhollow {

/// What the authors say a building is used for and how many floors it has; sits beside its BuildingReferences.
class BuildingClass : public mw::Component {
public:
    BuildingOperation operation = BuildingOperation::UNKNOWN;
    int floors = 0;
    /// Authored but read by nothing.
    int windows = 0;

    std::string_view TypeName() const override { return "BuildingClass"; }
    BOOST_DESCRIBE_CLASS(BuildingClass, (mw::Component), (operation, floors, windows), (), ())
};

}  // namespace Vornhollow
