#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Vornhollow {

/// A cable pole of a district: always standing, never bought. A quest that finds it sparking puts its tappable spot
/// above it, `particlesYPos` metres over the foot, under the pole's own uid.
class CablePole : public mw::Component {
public:
    int cableUid = 0;
    int particlesYPos = 0;

    mw::Vec3 pos() const;
    mw::Vec3 SpotPosition() const { return pos() + mw::Vec3(0, static_cast<float>(particlesYPos), 0); }

    std::string_view TypeName() const override { return "CablePole"; }
    BOOST_DESCRIBE_CLASS(CablePole, (mw::Component), (cableUid, particlesYPos), (), ())
};

}  // namespace Vornhollow
