/*
 * Sets icon, text and the text's left edge for each kind of price. One button can go from one kind
 * to another, so each path that writes a price sets all three.
 */
#include "Vornhollow/Scripts/view/common/CommonBuyButton.h"

#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(CommonBuyButton);

void CommonBuyButton::ShowIcon(const mw::Ref<mw::GameObject>& icon) {
    // Shows the icon passed in and hides the others, so callers need not know which one was
    // visible before.
    for (const auto* each : {&noIcon, &sc, &hc}) widget::Show(*each, *each == icon);
}

void CommonBuyButton::Setup(const CurrencyData& cd) {
    widget::SetLeft(value, kValueLeftWithIcon);
    // IDLE keeps the icon and text of the call before.
    if (cd.type == Currency::IDLE) return;
    // Only HARD gets the hc icon; SOFT and whatever else remains get sc.
    ShowIcon(cd.type == Currency::HARD ? hc : sc);
    widget::Show(value, PresentationUtil::FormatNumber(cd.value));
}

void CommonBuyButton::Setup(float scCoinsNeeded) {
    ShowIcon(noIcon);
    widget::SetLeft(value, kValueLeft);
    widget::Show(value, PresentationUtil::CurrencyShort(scCoinsNeeded));
}

void CommonBuyButton::Setup(const std::string& val) {
    widget::Show(value, val);
    ShowIcon(noIcon);
    widget::SetLeft(value, kValueLeft);
}

void CommonBuyButton::SetMaxReached() {
    ShowIcon(noIcon);
    widget::SetLeft(value, kValueLeft);
    widget::Show(value, PresentationUtil::Trans("max_reached"));
}

}  // namespace Vornhollow
