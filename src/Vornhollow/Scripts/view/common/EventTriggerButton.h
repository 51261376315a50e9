#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

// Hands a press that starts on its interface element to the city's touch input, so the city can still be dragged
// from it.
namespace Vornhollow {

class EventTriggerButton : public mw::Component, public mw::PointerHandler {
public:
    std::string_view TypeName() const override { return "EventTriggerButton"; }
    void OnPointerDown(const mw::PointerEvent& event) override;

    BOOST_DESCRIBE_CLASS(EventTriggerButton, (mw::Component), (), (), ())
};

}  // namespace Vornhollow
