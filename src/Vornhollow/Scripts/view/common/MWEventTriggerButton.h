#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "engine/scene/Component.h"

// Gives its interface element an EventTriggerButton once a main camera exists to hand presses to.
namespace Vornhollow {

class MWEventTriggerButton : public mw::Component {
public:
    std::string_view TypeName() const override { return "MWEventTriggerButton"; }
    bool eventAdded() const { return _eventAdded; }

    BOOST_DESCRIBE_CLASS(MWEventTriggerButton, (mw::Component), (), (), ())

protected:
    void Start() override;

private:
    bool _eventAdded = false;
};

}  // namespace Vornhollow
