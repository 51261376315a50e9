#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/vo/CHFType.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace mw {
class UiImage;
}

// One service in the bar at the left of the city: its character once the city has reached the service, a question
// mark before, and a badge while one of its incidents runs. A press on the button beside it opens the service's
// department.
namespace Vornhollow {

class CHFButton : public mw::Component {
public:
    mw::Ref<mw::GameObject> badge;
    mw::Ref<mw::UiImage> icon;
    mw::Ref<mw::GameObject> question;
    CHFType chfType = CHFType::UNKNOWN;

    std::string_view TypeName() const override { return "CHFButton"; }

    void Setup(CHFType type);
    void UpdateValues();
    /// Only shakes while the service is not reached yet.
    void OnPressButton();

    BOOST_DESCRIBE_CLASS(CHFButton, (mw::Component), (badge, icon, question, OnPressButton), (), ())
};

}  // namespace Vornhollow
