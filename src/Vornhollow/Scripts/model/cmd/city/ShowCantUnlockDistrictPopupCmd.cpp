/*
 * Explains why a tapped district cannot be unlocked yet and offers a way on. Run picks one of
 * three alerts: a hint during the tutorial, the number of missing buildings, or a wait for
 * construction with a countdown and an instant unlock. It shows nothing if the district is ready
 * and no building is in progress. The uids and the price are stored in the command, which the
 * alert's callbacks keep alive, and they are used again when a button is pressed or the countdown
 * ends.
 */
#include "Vornhollow/Scripts/model/cmd/city/ShowCantUnlockDistrictPopupCmd.h"

#include <string>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/cmd/city/ShowBuildingInProgressPopupCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/UnlockDistrictCmd.h"
#include "Vornhollow/Scripts/model/vo/BuildingDataTimerDelegate.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/utils/UnlockDistrictUtils.h"
#include "Vornhollow/Scripts/utils/common/ShakeUtil.h"
#include "Vornhollow/Scripts/view/DefaultPopup.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "Vornhollow/Scripts/view/common/map/District.h"
#include "Vornhollow/Scripts/view/popups/CommonAlertPopup.h"
#include "engine/core/Log.h"

namespace Vornhollow {

namespace {

// The pause between closing the alert and the follow-up, which may open the same popup again.
constexpr float kFollowUpDelaySec = 1;

CommonAlertPopup& Alert() { return *CommonAlertPopup::instance; }

void FocusOn(const BuildingReferences& building) {
    const mw::Vec3 pos = building.position();
    ScreenProxy::instance().FocusCamOn(pos.x, pos.y, pos.z);
}

}  // namespace

void ShowCantUnlockDistrictPopupCmd::Run(int uid) {
    districtUid = uid;
    // Comes first and returns before the building and price are looked up, as the tutorial button
    // needs neither.
    if (QuestProxy::instance().IsInTutorial()) {
        Alert()
            .ShowWithKey("Alert/alert_tutorial_cant_unlock_district")
            .ShowBuilderMinionImage(true)
            .ShowBuildButton(
                "add_more_benches",
                [self = shared_from_this()](CommonAlertButton& b) { self->OnBuildStreetElements(b); }, true);
        return;
    }
    // The building that takes longest stands for all the construction: its countdown is shown, and
    // it is the one the camera goes to.
    lastBuildingUid = UnlockDistrictUtils::GetBuildingUidWithHighestBuildTime();
    instantUnlockCosts = DistrictProxy::GetUnlockDistrictPrice(districtUid);
    // Missing buildings are reported ahead of construction, since waiting alone would not be
    // enough to unlock the district.
    if (!UnlockDistrictUtils::CanUnlock(districtUid)) return ShowMissingBuildings();
    // Unlockable with nothing under construction: the tap opens the district itself.
    if (!BuildingProxy::instance().HasBuildingsInProcess()) return;
    ShowWaitForConstruction();
}

void ShowCantUnlockDistrictPopupCmd::ShowWaitForConstruction() {
    const auto record = BuildingProxy::instance().GetActiveBuildingDataByUid(lastBuildingUid);
    auto self = shared_from_this();
    Alert()
        .ShowWithKey("Alert/alert_cantunlock_district_process")
        .ShowBuilderMinionImage(true)
        .PersistPopupWhenButtonIsPressed()
        .ShowHcButton(
            "instant_district_unlock", instantUnlockCosts.value, [self](CommonAlertButton& b) { self->OnBuyButton(b); },
            true)
        .ShowBuildButton(
            "show_building_in_progress", [self](CommonAlertButton& b) { self->OnShowBuildingsInProgress(b); }, true)
        .ShowTimerCountdown(std::make_shared<BuildingDataTimerDelegate>(record),
                            [self] { self->OnAlertTimerCompleted(); });
}

void ShowCantUnlockDistrictPopupCmd::ShowMissingBuildings() {
    // The text names only what is still lacking: with 3 of 5 buildings it says 2.
    const auto [have, need] = UnlockDistrictUtils::GetNeededBuildingsToUnLockDistrict(districtUid);
    Alert()
        .Show(PresentationUtil::Trans("Alert/alert_cantunlock_district", need - have))
        .ShowBuilderMinionImage(true)
        .ShowBuildButton(
            "add_new_buildings", [self = shared_from_this()](CommonAlertButton& b) { self->OnAddNewBuildings(b); },
            true);
}

void ShowCantUnlockDistrictPopupCmd::OnBuildStreetElements(CommonAlertButton&) {
    ScreenProxy::instance().ShowMainNavElement(ScreenProxy::NAV_STREET);
}

void ShowCantUnlockDistrictPopupCmd::OnBuyButton(CommonAlertButton& button) {
    // Tests the price stored when the alert opened. If it is too high, no quest task is completed
    // and no district is unlocked.
    if (!PlayerProxy::instance().CanAfford(instantUnlockCosts)) {
        ShakeUtil::ShakeHC(&button);
        DefaultPopup::PopupToast(Currency::HARD);
        return;
    }
    QuestProxy::instance().CompleteTask(QuestJobType::SELECT_DISTRICTMARKER, QuestElementType::DISTRICT, -1);
    UnlockDistrictCmd().Run(districtUid);
    CommonAlertPopup::CloseIfShown();
}

void ShowCantUnlockDistrictPopupCmd::OnShowBuildingsInProgress(CommonAlertButton&) {
    // The building may have no reference in the scene. Then the camera stays where it is, and the
    // follow-up alert still comes.
    if (const auto* building = BuildingProxy::instance().GetBuildingRefByUid(lastBuildingUid)) FocusOn(*building);
    CommonAlertPopup::CloseIfShown();
    // Copies the uid instead of holding the command, so the callback does not depend on the
    // command still being there a second later.
    TSequence::Sequence()->SetDelay(kFollowUpDelaySec).AppendCallback([uid = lastBuildingUid] {
        std::make_shared<ShowBuildingInProgressPopupCmd>()->Run(uid);
    });
}

// The countdown has run out with the alert open, so the district is unlocked without a further
// tap. The quest task is completed first, as in OnBuyButton.
void ShowCantUnlockDistrictPopupCmd::OnAlertTimerCompleted() {
    CommonAlertPopup::CloseIfShown();
    TSequence::Sequence()->SetDelay(kFollowUpDelaySec).AppendCallback([uid = districtUid] {
        QuestProxy::instance().CompleteTask(QuestJobType::SELECT_DISTRICTMARKER, QuestElementType::DISTRICT, -1);
        UnlockDistrictCmd().Run(uid);
    });
}

// Leads the player to the first building that is not active yet, in the order of the unlocked
// districts. If there is none, nothing happens.
void ShowCantUnlockDistrictPopupCmd::OnAddNewBuildings(CommonAlertButton&) {
    for (const District* district : DistrictProxy::instance().GetUnlockedDistricts()) {
        for (const auto& object : district->buildings) {
            // An entry may be empty or lack the component, and both cases are skipped like an
            // active building.
            const auto* building = object ? object->GetComponent<BuildingReferences>() : nullptr;
            if (!building || building->BuildingIsActive()) continue;
            FocusOn(*building);
            auto& screen = ScreenProxy::instance();
            // The building menu is opened only if it is not the current one.
            if (screen.CurrentMainNavIndex != ScreenProxy::NAV_BUILDING)
                screen.ShowMainNavElement(ScreenProxy::NAV_BUILDING);
            // Leaves both loops, so the camera moves to one building only.
            return;
        }
    }
}

}  // namespace Vornhollow
