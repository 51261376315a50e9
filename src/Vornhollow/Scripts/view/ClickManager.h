#pragma once

#include <string_view>

#include "engine/scene/Component.h"

// A scene component that authored scenes carry; taps reach the map through the main-scene root, so it does nothing.
namespace Vornhollow {

class ClickManager : public mw::Component {
public:
    std::string_view TypeName() const override { return "ClickManager"; }

protected:
    void Update() override {}
};

}  // namespace Vornhollow
