#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/model/vo/CarType.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Vornhollow {

/// Sits on every vehicle template and on every vehicle figure made from one: what kind of vehicle it shows and where
/// the riding camera sits inside it.
class CarClass : public mw::Component {
public:
    /// The riding camera's place in the vehicle's own space.
    mw::Vec3 camPos{0, 1.4f, 0};
    CarType type = CarType::REGULAR;

    std::string_view TypeName() const override { return "CarClass"; }
    /// The figure's place in the world.
    mw::Vec3 pos() const;

    BOOST_DESCRIBE_CLASS(CarClass, (mw::Component), (camPos, type), (), ())
};

/// The position of a vehicle figure, or the zero vector once it no longer exists.
mw::Vec3 CarPosition(const mw::Ref<CarClass>& car);

}  // namespace Vornhollow
