/*
 * Draws one parking building's state into labels, a bar and rent buttons, and turns presses into
 * model changes. Show binds the building, subscribes and runs the four Draw methods; after that a
 * screen tick redraws workload and income, a level-up event redraws the upgrade row, and a rent
 * choice redraws the buttons. The figures are read anew from ParkingProxy and buildingData at each
 * draw, so the popup itself keeps just the upgrade price between calls.
 */
#include "Vornhollow/Scripts/view/popups/traffic/ParkingBuildingPopup.h"

#include <string>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/ParkingProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/model/cmd/city/LevelUpCommonBuildingImprovementCmd.h"
#include "Vornhollow/Scripts/model/vo/BuildingData.h"
#include "Vornhollow/Scripts/utils/MathUtil.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/common/ShakeUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "Vornhollow/Scripts/view/popups/city/BuildingOverviewPauseDescEntry.h"
#include "Vornhollow/Scripts/view/popups/city/BuildingOverviewPauseEntry.h"
#include "Vornhollow/Scripts/view/popups/city/ConsumptionRows.h"
#include "Vornhollow/Scripts/view/popups/traffic/ParkingBuildingPriceButton.h"
#include "engine/core/Color.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(ParkingBuildingPopup);

namespace {

// The part after the slash is MAX_LEVEL, whatever the function's name suggests: level 3 gives "3/"
// followed by that constant.
std::string OfTen(int level) { return std::to_string(level) + "/" + std::to_string(BalanceGlobals::MAX_LEVEL); }

}  // namespace

void ParkingBuildingPopup::Show(int pBuildingUid) {
    // Has to come first, as the Draw methods below use buildingData without a null check.
    Setup(pBuildingUid);
    Listen(true);
    widget::Show(popupTitle, PresentationUtil::Trans("Enums/PARKING"));
    widget::Show(incomeTitle, PresentationUtil::Trans("income"));
    widget::Show(pricePerParkingSpaceTitle, PresentationUtil::Trans("rent_per_parkingspace"));
    widget::Show(addParkingSpaceTitle, PresentationUtil::Trans("add_parking_space"));
    DrawButtons();
    DrawWorkload();
    DrawIncome();
    DrawUpgrade();
    DefaultPopup::Show();
}

void ParkingBuildingPopup::Hide() {
    DefaultPopup::Hide();
    Listen(false);
}

// Takes both directions: Show passes true and Hide false, with the same event and handler pairs,
// so a subscription added here is also removed here.
void ParkingBuildingPopup::Listen(bool listen) {
    AbstractBuildingPopup::Listen(listen);
    BuildingProxy::instance().Listen(listen, BuildingProxy::EVENT_LEVELUP, {this, &ParkingBuildingPopup::OnLevelUp});
    ScreenProxy::instance().Listen(listen, ScreenProxy::EVENT_SCREEN_TICK, {this, &ParkingBuildingPopup::OnTickUpdate});
}

void ParkingBuildingPopup::OnTickUpdate(const EventData&) {
    DrawWorkload();
    DrawIncome();
}

// The workload title shows the improvement level too, but it catches up on the next tick.
void ParkingBuildingPopup::OnLevelUp(const EventData&) { DrawUpgrade(); }

void ParkingBuildingPopup::DrawButtons() {
    const ParkingData* data = ParkingProxy::instance().GetParking(BuildingUid());
    // With no parking record the first step is marked as selected.
    const int selected = data ? data->selectedPriceIndex : 0;
    const auto rents = ParkingProxy::instance().GetRentPerParkingSpace(buildingData->districtLevel);
    // Stops at the shorter of the two lists, so a button without a rent keeps the look it had.
    for (std::size_t i = 0; i < parkingButtons.size() && i < rents.size(); ++i) {
        ParkingBuildingPriceButton& button = *parkingButtons[i];
        if (rents[i] <= 0) {
            button.SetFree();
        } else {
            button.SetPrice(rents[i]);
        }
        button.SetSelected(static_cast<int>(i) == selected);
    }
}

void ParkingBuildingPopup::DrawWorkload() {
    const ParkingData* data = ParkingProxy::instance().GetParking(BuildingUid());
    const float current = data ? data->currentWorkloadPercent : 0;
    widget::Show(workloadTitle,
                 PresentationUtil::Trans("workload") + " (" + OfTen(buildingData->commonBuildingImprovedLevel) + ")");
    widget::Show(workloadPercentText, MathUtil::AbbriviatePercent(current));
    // The fill takes the same unscaled number that the percent text was made from.
    if (auto* bar = workloadProgressBar.TryGet()) bar->fillAmount = current;
}

void ParkingBuildingPopup::DrawIncome() {
    // Leaves before the colour is set, so the dash keeps the colour of the last income drawn.
    if (IsPaused()) return widget::Show(incomeValue, "-");
    const float income = ParkingProxy::instance().CalculateIncomeForParking(BuildingUid());
    widget::Show(incomeValue, PresentationUtil::CurrencyPerMin(income));
    // Only a loss turns red; an income of exactly zero stays white.
    if (auto* label = incomeValue.TryGet()) label->color = income < 0 ? mw::kRed : mw::kWhite;
}

void ParkingBuildingPopup::DrawUpgrade() {
    const bool atTop = buildingData->MaxImprovementReached();
    widget::Show(addMoreParkingSpacesRow, !atTop);
    if (atTop) return;
    // Kept in the member because OnUpgradeButton checks affordability against this same price.
    price = buildingData->GetImprovementLevelupCosts();
    widget::Show(totalParkingSpacesText, OfTen(buildingData->commonBuildingImprovedLevel));
    if (price) widget::Show(costsText, PresentationUtil::FormatNumber(price->value));
}

// Finds the button by address, and its position in parkingButtons becomes the price index: the
// third button sets index 2. The redraw then reads the selection back from the model. A button
// that is not in the list changes nothing and makes no sound.
void ParkingBuildingPopup::OnSelectParkingButton(ParkingBuildingPriceButton& btn) {
    for (std::size_t i = 0; i < parkingButtons.size(); ++i) {
        if (parkingButtons[i].TryGet() != &btn) continue;
        SoundProxy::instance().PlayButton();
        ParkingProxy::instance().ChangePriceIndex(BuildingUid(), static_cast<int>(i));
        return DrawButtons();
    }
}

void ParkingBuildingPopup::OnUpgradeButton() {
    SoundProxy::instance().PlayButton();
    if (!price) return;
    // No redraw is needed here, as the upgrade row is redrawn from EVENT_LEVELUP.
    if (PlayerProxy::instance().CanAfford(*price)) return LevelUpCommonBuildingImprovementCmd().Run(BuildingUid());
    ShakeUtil::Shake(content.TryGet(), price->type);
    PopupToast(price->type);
}

}  // namespace Vornhollow
