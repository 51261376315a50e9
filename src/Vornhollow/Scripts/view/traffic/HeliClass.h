#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/model/vo/HeliType.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Vornhollow {

/// Sits on every aircraft template and figure: what it is and where the riding camera sits in it.
class HeliClass : public mw::Component {
public:
    mw::Vec3 camPos{0, 1.5f, 0};
    HeliType type = HeliType::NEWS;

    std::string_view TypeName() const override { return "HeliClass"; }
    /// The figure's place in the world.
    mw::Vec3 pos() const;

    BOOST_DESCRIBE_CLASS(HeliClass, (mw::Component), (camPos, type), (), ())
};

}  // namespace Vornhollow
