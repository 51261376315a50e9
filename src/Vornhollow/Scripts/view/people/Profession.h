#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/model/vo/BuildingOperation.h"
#include "engine/scene/Component.h"

namespace Vornhollow {

/// Sits on the template of a professional: the department the person works for, by which a department sends out
/// its own people.
class Profession : public mw::Component {
public:
    BuildingOperation AssignedProfession = BuildingOperation::POLICEDEP;

    std::string_view TypeName() const override { return "Profession"; }

    BOOST_DESCRIBE_CLASS(Profession, (mw::Component), (AssignedProfession), (), ())
};

}  // namespace Vornhollow
