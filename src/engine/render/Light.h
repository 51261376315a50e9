#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/LightSettings.h"
#include "engine/scene/Component.h"

namespace mw {

/// The light of the scene it is in: a sun, a sky and a ground. The last one enabled lights everything; with none, the
/// house light applies.
class Light : public Component {
public:
    ~Light() override;

    /// Points towards the sun.
    Vec3 sunDirection = LightSettings{}.sunDirection;
    Color sunColor = LightSettings{}.sun;
    Color skyColor = LightSettings{}.sky;
    Color groundColor = LightSettings{}.ground;
    Color shadowColor = LightSettings{}.shadow;

    /// The settings drawing uses: these colours over the house defaults.
    LightSettings Settings() const;
    /// The light that lights the world now, or nullptr.
    static Light* current();

    std::string_view TypeName() const override { return "Light"; }

    BOOST_DESCRIBE_CLASS(Light, (Component), (sunDirection, sunColor, skyColor, groundColor, shadowColor), (), ())
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace mw
