#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// Turns its object about one of its own axes at a steady speed on game time, as a rotor or a crane's jib turns.
namespace mw {

class Spinner : public Component {
public:
    /// Degrees a second about each local axis.
    Vec3 speed{0};

    std::string_view TypeName() const override { return "Spinner"; }

    BOOST_DESCRIBE_CLASS(Spinner, (Component), (speed), (), ())

protected:
    void Update() override;
};

}  // namespace mw
