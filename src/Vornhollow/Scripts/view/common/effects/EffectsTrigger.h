#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "engine/scene/Component.h"

namespace Vornhollow {

/// Shows the particle system on its object only while the player's extra effects setting is on.
class EffectsTrigger : public mw::Component {
public:
    std::string_view TypeName() const override { return "EffectsTrigger"; }
    BOOST_DESCRIBE_CLASS(EffectsTrigger, (mw::Component), (), (), ())

protected:
    void Awake() override;
};

}  // namespace Vornhollow
