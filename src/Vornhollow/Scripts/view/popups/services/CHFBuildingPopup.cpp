/*
 * Runs the popup of one department building, from opening to buying staff levels. Show loads the
 * building, derives the service from its operation and fills the fixed texts, then leaves the
 * changing figures to UpdateContentValues, which the level-up, value and pause handlers also call.
 * The car row is refreshed apart from it through UpdateCarsRow. Each refresh stores the upgrade
 * price, and OnUpgradeButton tests that stored price before it runs the command.
 */
#include "Vornhollow/Scripts/view/popups/services/CHFBuildingPopup.h"

#include <cmath>
#include <map>
#include <string>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/CHFProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/cmd/city/LevelUpCommonBuildingImprovementCmd.h"
#include "Vornhollow/Scripts/model/vo/BuildingData.h"
#include "Vornhollow/Scripts/model/vo/CHFTypeUtil.h"
#include "Vornhollow/Scripts/utils/MathUtil.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/common/ShakeUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "Vornhollow/Scripts/view/popups/city/BuildingOverviewPauseDescEntry.h"
#include "Vornhollow/Scripts/view/popups/city/BuildingOverviewPauseEntry.h"
#include "Vornhollow/Scripts/view/popups/city/ConsumptionRows.h"
#include "Vornhollow/Scripts/view/popups/services/CHFBuildingRows.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(CHFBuildingPopup);

namespace {

const char* AddStaffKey(CHFType type) {
    static const std::map<CHFType, const char*> keys{{CHFType::CRIME, "add_policemen"},
                                                     {CHFType::HEALTH, "add_doctor"},
                                                     {CHFType::FIREEMERGENCY, "add_firefighter"}};
    const auto found = keys.find(type);
    return found == keys.end() ? "" : found->second;
}

}  // namespace

// Setup must come first, since the service type is read from buildingData. The uid has to name a
// building that Setup can find, because buildingData is used here without a null test.
void CHFBuildingPopup::Show(int buildingUid) {
    Setup(buildingUid);
    Listen(true);
    chfType = CHFTypeUtil::GetCHFTypeByBuildingOperation(buildingData->buildingOperation);
    const CHFData* chfData = CHFProxy::instance().GetCHFDataByType(chfType);
    if (chfData) rateRow->Setup(*chfData);
    carsRow->Setup(chfType).UpdateValues();
    widget::Show(popupTitle,
                 PresentationUtil::Trans("Enums/" + std::string(mw::EnumName(buildingData->buildingOperation))));
    widget::Show(quennetImage, PresentationUtil::GetCHFIconSprite(chfType));
    widget::Show(symbolIconBuySc, PresentationUtil::GetCHFSymbolSprite(chfType));
    widget::Show(staffText, PresentationUtil::Trans("staff"));
    // Needs chfType, set above. Passing false keeps the staff figures from popping as the popup
    // opens.
    UpdateContentValues(false);
    DefaultPopup::Show();
}

void CHFBuildingPopup::Hide() {
    DefaultPopup::Hide();
    Listen(false);
}

// The same flag adds and removes the handlers, so the call from Hide undoes what Show subscribed.
// A handler added here needs no second place to be removed.
void CHFBuildingPopup::Listen(bool listen) {
    AbstractBuildingPopup::Listen(listen);
    BuildingProxy::instance().Listen(listen, BuildingProxy::EVENT_LEVELUP, {this, &CHFBuildingPopup::OnLevelUp});
    auto& services = CHFProxy::instance();
    services.Listen(listen, CHFProxy::EVENT_VALUE_CHANGED, {this, &CHFBuildingPopup::OnValueChanged});
    services.Listen(listen, CHFProxy::EVENT_CAR_ADDED, {this, &CHFBuildingPopup::OnCarAdded});
}

// The car row is redrawn too, because its effect is calculated from the list of active buildings.
void CHFBuildingPopup::OnLevelUp(const EventData&) {
    UpdateContentValues(true);
    UpdateCarsRow();
}

// The car row follows the value too: a car is announced before the service's value is recomputed with it, and the
// row's effect would until then count that car twice.
void CHFBuildingPopup::OnValueChanged(const EventData&) {
    UpdateContentValues(false);
    UpdateCarsRow();
}

void CHFBuildingPopup::OnCarAdded(const EventData&) { UpdateCarsRow(); }

void CHFBuildingPopup::UpdateCarsRow() {
    if (auto* row = carsRow.TryGet()) row->UpdateValues();
}

void CHFBuildingPopup::UpdatePauseState() {
    UpdateContentValues(false);
    AbstractBuildingPopup::UpdatePauseState();
}

// Without a service record or a building nothing is touched, and the earlier texts and price stay.
void CHFBuildingPopup::UpdateContentValues(bool animate) {
    const CHFData* chfData = CHFProxy::instance().GetCHFDataByType(chfType);
    if (!chfData || !buildingData) return;
    rateRow->UpdateValues(*chfData);
    upgradePrice = buildingData->GetImprovementLevelupCosts();
    auto& buildings = BuildingProxy::instance();
    // Passing this building's uid with false asks for the effect of its next staff level; the car
    // row passes 0 with true to ask for one more car instead.
    const float preview = BalancingUtils::instance().CalculateCHFValue(chfType, buildings.GetActiveBuildingDataList(),
                                                                       buildingData->uid, false);
    const int level = buildingData->commonBuildingImprovedLevel;
    // Slot i is filled when i is below the level: level 2 fills slots 0 and 1 and leaves the rest
    // empty.
    for (std::size_t i = 0; i < peopleButtons.size(); ++i)
        if (auto* figure = peopleButtons[i].TryGet()) figure->Setup(chfType, static_cast<int>(i) < level, animate);

    const bool atMax = buildingData->MaxImprovementReached();
    // The row is shorter at the top level, where the buy button is hidden.
    if (auto* row = peopleRow.TryGet())
        if (auto* rect = row->GetComponent<mw::RectTransform>())
            rect->sizeDelta.y = atMax ? kPeopleRowHeightAtMax : kPeopleRowHeight;
    widget::Show(buyButton, !atMax);
    // Returns before the price and effect texts, which have no next level to describe.
    if (atMax) return widget::Show(addPeopleText, PresentationUtil::Trans("max_reached"));

    const float d = std::abs(preview - chfData->currentValue);
    // A change under 0.01 of a percentage point counts as none: d = 0.00005 gives 0.005 and shows
    // "+/-". So does a current rate under 0.001, whatever the change.
    const bool noFigure = d * 100 < 0.01f || chfData->currentValue < 0.001f;
    // The minus is fixed text and d is an absolute value, so 0.456 against a preview of 0.431
    // passes 0.025 to the formatter.
    widget::Show(buyButtonAddPercentText, noFigure ? "+/-" : "-" + MathUtil::AbbriviatePercent(d));
    if (upgradePrice) widget::Show(buyButtonPrice, PresentationUtil::FormatNumber(upgradePrice->value));
    widget::Show(addPeopleText, PresentationUtil::Trans(AddStaffKey(chfType)));
}

// The cases are tried in order: top level shakes, a missing price does nothing, an affordable one
// runs the command, and the rest shake and name the lacking currency in a toast. Only the uid goes
// to the command, not the stored price.
void CHFBuildingPopup::OnUpgradeButton() {
    if (!buildingData) return;
    if (buildingData->MaxImprovementReached()) return ShakeUtil::Shake(content.TryGet());
    if (!upgradePrice) return;
    if (PlayerProxy::instance().CanAfford(*upgradePrice))
        return LevelUpCommonBuildingImprovementCmd().Run(buildingData->uid);
    ShakeUtil::Shake(content.TryGet(), upgradePrice->type);
    PopupToast(upgradePrice->type);
}

}  // namespace Vornhollow
