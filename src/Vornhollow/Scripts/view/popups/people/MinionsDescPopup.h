#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/view/Popup.h"

namespace mw {
class Label;
}

namespace Vornhollow {

/// Why no minion walks yet: their booster is about to send them out, or none runs. It gives way to the minion viewer
/// as soon as one walks, and leads to the shop's minion boosters.
class MinionsDescPopup : public Popup<MinionsDescPopup> {
public:
    mw::Ref<mw::Label> title;
    mw::Ref<mw::Label> desc;
    mw::Ref<mw::Label> buttonText;

    std::string_view TypeName() const override { return "MinionsDescPopup"; }

    void Show() override;
    void Hide() override;
    void OnCloseButton() override { Hide(); }
    void OnShowMinionsButton();
    void OnTick(const EventData& ed);

    BOOST_DESCRIBE_CLASS(MinionsDescPopup, (DefaultPopup),
                         (title, desc, buttonText, OnCloseButton, OnShowMinionsButton), (), ())
};

}  // namespace Vornhollow
