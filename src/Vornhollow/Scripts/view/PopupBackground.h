#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "engine/scene/Component.h"

// The full-screen dimmer behind the popups: it fades in while a popup holds the modal slot and out when the slot is
// freed, and a press on it closes the popup as its cancel button would.
namespace Vornhollow {

class PopupBackground : public mw::Component {
public:
    static constexpr float kShownAlpha = 0.7f;
    static constexpr float kFadeSeconds = 0.3f;

    std::string_view TypeName() const override { return "PopupBackground"; }

    void OnShowPopup(const EventData& ed);
    void OnDestroyedTweens(const EventData& ed);
    void OnClickBg();

    bool shown() const { return _isShown; }

    BOOST_DESCRIBE_CLASS(PopupBackground, (mw::Component), (OnClickBg), (), ())

protected:
    void Start() override;

private:
    bool _isShown = false;
};

}  // namespace Vornhollow
