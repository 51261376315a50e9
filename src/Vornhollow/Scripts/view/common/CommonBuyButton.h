/*
 * Declares three Setup overloads and a maximum state, which all write to the same label and share
 * ShowIcon to pick the icon.
 */
#pragma once

#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/vo/CurrencyData.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/scene/Component.h"

// A buy button with a price: behind a cash or gem icon, or on its own.
namespace Vornhollow {

class CommonBuyButton : public mw::Component {
public:
    // Left edges of the value text: 85 leaves room for an icon, 10 is for text standing alone.
    static constexpr float kValueLeftWithIcon = 85;
    static constexpr float kValueLeft = 10;

    // Shown for a text without a currency, in place of sc and hc.
    mw::Ref<mw::GameObject> noIcon;
    mw::Ref<mw::GameObject> sc;
    mw::Ref<mw::GameObject> hc;
    mw::Ref<mw::Label> value;

    std::string_view TypeName() const override { return "CommonBuyButton"; }

    void Setup(const CurrencyData& cd);
    // Takes a bare amount, shown through CurrencyShort and without a currency icon.
    void Setup(float scCoinsNeeded);
    void Setup(const std::string& val);
    void SetMaxReached();
    void SetActive(bool a) { gameObject().SetActive(a); }

    BOOST_DESCRIBE_CLASS(CommonBuyButton, (mw::Component), (noIcon, sc, hc, value, SetMaxReached, SetActive), (), ())

private:
    void ShowIcon(const mw::Ref<mw::GameObject>& icon);
};

}  // namespace Vornhollow
