#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// Turns its object slowly about a point of the city, looking at it: for scenes that show the city turning.
namespace Vornhollow {

class CameraClass : public mw::Component {
public:
    float speedMod = 7;
    mw::Vec3 point{0};

    std::string_view TypeName() const override { return "CameraClass"; }

    BOOST_DESCRIBE_CLASS(CameraClass, (mw::Component), (speedMod, point), (), ())

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Vornhollow
