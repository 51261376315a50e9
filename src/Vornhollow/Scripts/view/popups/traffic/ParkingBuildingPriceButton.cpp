/*
 * Shows one rent step as text on one of two backgrounds, and passes a press to the open popup,
 * which decides what the press means.
 */
#include "Vornhollow/Scripts/view/popups/traffic/ParkingBuildingPriceButton.h"

#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "Vornhollow/Scripts/view/popups/traffic/ParkingBuildingPopup.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(ParkingBuildingPriceButton);

void ParkingBuildingPriceButton::SetFree() { widget::Show(buttonText, PresentationUtil::Trans("free")); }

void ParkingBuildingPriceButton::SetPrice(float p) { widget::Show(buttonText, PresentationUtil::CurrencyLong(p)); }

// Sets both backgrounds on every call, so exactly one is asked to show whatever the earlier state
// was.
void ParkingBuildingPriceButton::SetSelected(bool selected) {
    widget::Show(bgGreen, selected);
    widget::Show(bgBlue, !selected);
}

void ParkingBuildingPriceButton::OnPress() {
    // With no live popup instance the press does nothing.
    if (auto* popup = ParkingBuildingPopup::instance.TryGet()) popup->OnSelectParkingButton(*this);
}

}  // namespace Vornhollow
