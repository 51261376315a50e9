/*
 * Draws the popup of one building from live records, looked up by uid each time. Show subscribes
 * Redraw to the level-up and rate events and also draws once itself; from then on each event
 * redraws all widgets instead of patching single ones. Redraw also caches the upgrade price, and a
 * click on the upgrade does nothing without it, so a draw has to come first. Hide drops both
 * subscriptions.
 */
#include "Vornhollow/Scripts/view/popups/city/CommonBuildingPopup.h"

#include <array>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/CHFProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/cmd/city/LevelUpCommonBuildingImprovementCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/ShowChfBuildingPopupCmd.h"
#include "Vornhollow/Scripts/model/vo/BuildingData.h"
#include "Vornhollow/Scripts/model/vo/CHFTypeUtil.h"
#include "Vornhollow/Scripts/utils/MathUtil.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/common/ShakeUtil.h"
#include "Vornhollow/Scripts/view/common/CommonBuyButtonLarge.h"
#include "Vornhollow/Scripts/view/common/CommonDataRow.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "Vornhollow/Scripts/view/popups/city/PauseButton.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(CommonBuildingPopup);

namespace {

// The text keys of one service: the label of its rate row and the title of its buy button.
struct ServiceKeys {
    const char* row;
    const char* button;
};
// Redraw indexes this table with the numeric value of CHFType, so the entries must stand in the
// order of that enum. A type that has rate data needs its entry here, at its own position.
constexpr std::array<ServiceKeys, 3> kKeys{{
    {"crimerate_in_city", "add_policemen"},
    {"change_healthaccidents", "add_doctor"},
    {"change_fireaccidents", "add_firefighter"},
}};

}  // namespace

// Resolved anew on each call. A uid without a building reference gives UNKNOWN, which callers must
// be ready to handle.
CHFType CommonBuildingPopup::chfType() const {
    BuildingReferences* building = BuildingProxy::instance().GetBuildingRefByUid(buildingUid);
    return building ? CHFTypeUtil::GetCHFTypeByBuildingOperation(building->GetBuildingOperation()) : CHFType::UNKNOWN;
}

void CommonBuildingPopup::Show(int pBuildingUid) {
    BuildingPopup::Show(pBuildingUid);
    prevLevel = -1;
    // Hide names the same events with the same object and method to undo these two, so a
    // subscription added here needs its counterpart there.
    BuildingProxy::instance().StartListening(BuildingProxy::EVENT_LEVELUP, {this, &CommonBuildingPopup::Redraw});
    CHFProxy::instance().StartListening(CHFProxy::EVENT_VALUE_CHANGED, {this, &CommonBuildingPopup::Redraw});
    widget::Show(coverPauseText, PresentationUtil::Trans("inactive"));
    Redraw(EventData::EMPTY());
}

void CommonBuildingPopup::Hide() {
    BuildingPopup::Hide();
    BuildingProxy::instance().StopListening(BuildingProxy::EVENT_LEVELUP, {this, &CommonBuildingPopup::Redraw});
    CHFProxy::instance().StopListening(CHFProxy::EVENT_VALUE_CHANGED, {this, &CommonBuildingPopup::Redraw});
}

// A building of no city service, or of one the city has not reached, has no rate to show or lower: its service row,
// upgrade and jump to the department stay hidden.
void CommonBuildingPopup::Redraw(const EventData&) {
    const auto record = BuildingProxy::instance().GetActiveBuildingDataByUid(buildingUid);
    // Without a record the widgets and the cached price stay as the last draw left them.
    if (!record) return;
    upgradePrice = record->GetImprovementLevelupCosts();
    prevLevel = record->commonBuildingImprovedLevel;
    widget::Show(coverPauseImg, record->paused);

    const CHFType type = chfType();
    const CHFData* data = CHFProxy::instance().GetCHFDataByType(type);
    // Both parts are needed further down: the row reads the rate from the data, and the button
    // dereferences the price.
    const bool served = data && upgradePrice;
    widget::Show(mw::Ref<mw::GameObject>(&rowCHF->gameObject()), served);
    buyButtonUpgrade->SetActive(served);
    widget::Show(overviewButton, served);
    // The row of the two buttons leaves no empty strip at the foot of the popup when both are hidden.
    if (auto* buttons = buyButtonUpgrade->gameObject().parent()) buttons->SetActive(served);
    if (!served) return;

    const float after = BalancingUtils::instance().CalculateCHFValue(
        type, BuildingProxy::instance().GetActiveBuildingDataList(), buildingUid, false);
    const ServiceKeys& keys = kKeys[static_cast<std::size_t>(type)];
    // The last value is the change, not the new rate: a rate of 0.30 that would become 0.25 passes
    // -0.05.
    rowCHF->Setup(keys.row, MathUtil::AbbriviatePercent(data->currentValue),
                  MathUtil::AbbriviatePercent(after - data->currentValue));
    widget::Show(overviewTitle, PresentationUtil::GetBuildingName(CHFTypeUtil::GetBuildingOperationByCHF(type)));
    buyButtonUpgrade->SetTitleByKey(keys.button);
    buyButtonUpgrade->Setup(*upgradePrice);
    // The two limits are independent: a rate at or below zero marks the row, the last improvement
    // level marks the button, and either can occur alone.
    if (data->currentValue <= 0) rowCHF->SetMaxReached();
    if (record->MaxImprovementReached()) buyButtonUpgrade->SetMaxReached();
}

void CommonBuildingPopup::OnUpgradeButton() {
    const auto record = BuildingProxy::instance().GetActiveBuildingDataByUid(buildingUid);
    if (!record || !upgradePrice) return;
    // A finished building only shakes; there is no missing currency that a toast could name.
    if (record->MaxImprovementReached()) return ShakeUtil::Shake(content.TryGet());
    LevelUpCommonBuildingImprovementCmd command;
    // The check comes before the click sound and the run, so a player who is short pays nothing
    // and learns what is missing.
    if (const auto missing = ShortOf(command.Check(buildingUid))) {
        ShakeUtil::Shake(content.TryGet(), *missing);
        return PopupToast(*missing);
    }
    SoundProxy::instance().PlayButton();
    command.Run(buildingUid);
}

void CommonBuildingPopup::OnOverviewButton() {
    SoundProxy::instance().PlayButton();
    // Read before Hide, so the jump does not depend on what closing does to this popup's state.
    const CHFType type = chfType();
    Hide();
    ShowChfBuildingPopupCmd().Run(type);
}

}  // namespace Vornhollow
