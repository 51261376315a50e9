#pragma once

#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/Popup.h"
#include "engine/core/Ref.h"

namespace mw {
class Label;
}  // namespace mw

// How idle income works: what the city earns over its full idle time from now, how the mood multiplies it, and the
// idle-time tiers, with a video that extends the idle time by one tier.
namespace Vornhollow {

class IdleCashSmiley;
class IdleTimeProgressBar;

class IdleCashDescPopup : public Popup<IdleCashDescPopup> {
public:
    mw::Ref<mw::Label> headTitle;
    mw::Ref<mw::Label> topRowDesc;
    mw::Ref<mw::Label> idleCashValue;
    mw::Ref<mw::Label> smileyRowTitle;
    mw::Ref<mw::Label> timeRowTitle;
    mw::Ref<mw::Label> videoButtonTitle;
    std::vector<mw::Ref<IdleCashSmiley>> smileys;
    mw::Ref<IdleTimeProgressBar> idleTimerProgressBar;
    mw::Ref<mw::GameObject> videoButton;

    std::string_view TypeName() const override { return "IdleCashDescPopup"; }

    void OnStarted() override;
    void Show() override;
    void OnCloseButton() override { DefaultPopup::Hide(); }
    /// The cash the city would earn over its full idle time from now, with the boosters that run in that time.
    static float CalcMaxIdleCash();
    void UpdateVidButton();
    void OnVidButton();

    BOOST_DESCRIBE_CLASS(IdleCashDescPopup, (DefaultPopup),
                         (headTitle, topRowDesc, idleCashValue, smileyRowTitle, timeRowTitle, videoButtonTitle,
                          idleTimerProgressBar, videoButton, OnVidButton),
                         (), ())
};

}  // namespace Vornhollow
