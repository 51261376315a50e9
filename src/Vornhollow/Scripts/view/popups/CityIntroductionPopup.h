/*
 * Declares the popup with the four labels that Show fills; closing merely hides it, while
 * OnShowButton also leads on.
 */
#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/Popup.h"

namespace mw {
class Label;
}

// Announces a new city once, and leads to the city selection.
namespace Vornhollow {

class CityIntroductionPopup : public Popup<CityIntroductionPopup> {
public:
    mw::Ref<mw::Label> title;
    mw::Ref<mw::Label> desc;
    mw::Ref<mw::Label> buttonText;
    mw::Ref<mw::Label> newText;

    std::string_view TypeName() const override { return "CityIntroductionPopup"; }

    void OnStarted() override;
    void Show() override;
    void OnCloseButton() override { Hide(); }
    void OnShowButton();

    // OnShowButton is described with the labels, so it can be found by its name; renaming it
    // changes that name.
    BOOST_DESCRIBE_CLASS(CityIntroductionPopup, (DefaultPopup), (title, desc, buttonText, newText, OnShowButton), (),
                         ())
};

}  // namespace Vornhollow
