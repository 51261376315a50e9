#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

// Watches the touch keyboard once a frame for the people popup: the popup rises above it while it shows and settles
// back when it goes. Hosts show a touch keyboard while a text field has the focus.
namespace Vornhollow {

class PeoplePopup;

class KeyboardObserver : public mw::Component {
public:
    mw::Ref<PeoplePopup> popup;

    std::string_view TypeName() const override { return "KeyboardObserver"; }

    BOOST_DESCRIBE_CLASS(KeyboardObserver, (mw::Component), (), (), ())

protected:
    void Update() override;
};

}  // namespace Vornhollow
