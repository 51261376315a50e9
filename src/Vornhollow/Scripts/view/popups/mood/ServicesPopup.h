#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/Popup.h"
#include "engine/core/Ref.h"

// How content the city's people are and what would make them happier. Nothing in the game opens it yet.
namespace Vornhollow {

class ServicesPopupProgressRow;

class ServicesPopup : public Popup<ServicesPopup> {
public:
    mw::Ref<ServicesPopupProgressRow> progressRow;

    std::string_view TypeName() const override { return "ServicesPopup"; }
    void Show() override;
    void OnCloseButton() override { DefaultPopup::Hide(); }

    BOOST_DESCRIBE_CLASS(ServicesPopup, (DefaultPopup), (progressRow), (), ())
};

}  // namespace Vornhollow
