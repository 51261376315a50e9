#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// Turns its object about a fixed axis every frame, faster with the game speed: spinning symbols over buildings and
// the turning building of a preview.
namespace Vornhollow {

class RotatingScript : public mw::Component {
public:
    float xRotation = 0;
    float yRotation = 0;
    float zRotation = 0;
    /// Degrees per frame at game speed 1; the game speed counts squared.
    float SpeedRotation = 5;

    std::string_view TypeName() const override { return "RotatingScript"; }

    BOOST_DESCRIBE_CLASS(RotatingScript, (mw::Component), (xRotation, yRotation, zRotation, SpeedRotation), (), ())

protected:
    /// The axis is taken here, not at creation, so that code adding the component can still set it.
    void Start() override;
    void Update() override;

private:
    mw::Vec3 axis{0, 0, 0};
};

}  // namespace Vornhollow
