#pragma once

#include "engine/scene/Component.h"

// A marker component that scenes may carry for the attribution set-up; it has no behaviour of its own.
namespace Vornhollow {

class AttributionHelper : public mw::Component {
public:
    std::string_view TypeName() const override { return "AttributionHelper"; }
};

}  // namespace Vornhollow
