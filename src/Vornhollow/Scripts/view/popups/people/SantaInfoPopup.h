#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/Popup.h"

namespace mw {
class Label;
}

namespace Vornhollow {

/// What the December Santa gives: karma for a tap, or a gem for a video, once per Santa. Opened from the Santa button
/// at the top right.
class SantaInfoPopup : public Popup<SantaInfoPopup> {
public:
    mw::Ref<mw::Label> title;
    mw::Ref<mw::Label> gemValue;
    mw::Ref<mw::Label> karmaValue;
    mw::Ref<mw::Label> desc;
    mw::Ref<mw::Label> subDesc;

    std::string_view TypeName() const override { return "SantaInfoPopup"; }

    void Show() override;
    void OnCloseButton() override { Hide(); }

    BOOST_DESCRIBE_CLASS(SantaInfoPopup, (DefaultPopup), (title, gemValue, karmaValue, desc, subDesc, OnCloseButton),
                         (), ())
};

}  // namespace Vornhollow
