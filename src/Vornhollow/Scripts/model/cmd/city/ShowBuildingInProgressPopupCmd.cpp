/*
 * Shows the alert for a building that is still being built and handles its three endings. Run
 * stores the uid and price, then hands the alert callbacks that share ownership of the command.
 * Paying completes the building at the stored price, the video button requests a reward for it,
 * and the countdown selects the building when it runs out.
 */
#include "Vornhollow/Scripts/model/cmd/city/ShowBuildingInProgressPopupCmd.h"

#include <string>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/cmd/city/CompleteBuildingCmd.h"
#include "Vornhollow/Scripts/model/cmd/map/SelectBuildingCmd.h"
#include "Vornhollow/Scripts/model/vo/BuildingData.h"
#include "Vornhollow/Scripts/model/vo/BuildingDataTimerDelegate.h"
#include "Vornhollow/Scripts/model/vo/PlayerReward.h"
#include "Vornhollow/Scripts/utils/AdsHandler.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/common/ShakeUtil.h"
#include "Vornhollow/Scripts/view/DefaultPopup.h"
#include "Vornhollow/Scripts/view/popups/CommonAlertPopup.h"
#include "engine/core/Log.h"

namespace Vornhollow {
namespace {

// Up to the threshold the button offers to finish and returns the bare key. Above it the text
// shows half of the remaining time, rounded down: 601 ticks left show the time for 300.
std::string VideoButtonText(int ticksLeft) {
    if (ticksLeft <= BalanceGlobals::CUT_BUILDTIME_HALF_MIN_SEC) return "complete_now";
    return PresentationUtil::Trans("half_buildtime") + " (" + PresentationUtil::GetTime(ticksLeft / 2) + ")";
}

}  // namespace

void ShowBuildingInProgressPopupCmd::Run(int buildingUid) {
    mw::Log::Debug("ShowBuildingInProgressPopupCmd Run {}", buildingUid);
    uid = buildingUid;
    costs = BalancingUtils::instance().GetToCompleteBuildingCosts(uid);
    const auto record = BuildingProxy::instance().GetActiveBuildingDataByUid(uid);
    auto* alert = CommonAlertPopup::instance.TryGet();
    // Without a record there is nothing to count down, so no alert appears.
    if (!record || !alert) return;

    // Each callback keeps a copy, so the command outlives this call. It must have been made with
    // make_shared.
    auto self = shared_from_this();
    alert->ShowWithKey("building_in_progress")
        .PersistPopupWhenButtonIsPressed()
        .ShowHcButton(
            "complete_now", costs.value, [self](CommonAlertButton& b) { self->OnCompleteNow(b); }, true)
        .ShowTimerCountdown(std::make_shared<BuildingDataTimerDelegate>(record),
                            [self] { self->OnBuildingCompleted(); })
        .ShowBuilderMinionImage(true)
        .ShowVidButton(
            VideoButtonText(record->tickLeftToBuild), [self](CommonAlertButton& b) { self->OnWatchVideo(b); }, true);
}

void ShowBuildingInProgressPopupCmd::OnCompleteNow(CommonAlertButton& button) {
    CompleteBuildingCmd command;
    // Checked with the price that was shown. When money is short the alert stays open, as it
    // persists on a press, and the player can still choose the video.
    if (ShortOf(command.Check(uid, costs))) {
        ShakeUtil::ShakeHC(&button);
        DefaultPopup::PopupToastHc();
        return;
    }
    command.Run(uid, costs);
    CommonAlertPopup::CloseIfShown();
}

void ShowBuildingInProgressPopupCmd::OnWatchVideo(CommonAlertButton& button) {
    auto& player = PlayerProxy::instance();
    // With no ad ready the button only shakes, and the alert stays open for another try.
    if (!player.AdsReady()) return ShakeUtil::Shake(&button);
    // This only asks for the reward and passes the uid along. The build time is not changed here.
    player.RequestVideoReward(AdsHandler::PLACEMENT_HALF_BUILDTIME, PlayerReward::AD_HALF_BUILDTIME, uid);
    CommonAlertPopup::CloseIfShown();
}

void ShowBuildingInProgressPopupCmd::OnBuildingCompleted() {
    SelectBuildingCmd().Run(uid);
    CommonAlertPopup::CloseIfShown();
}

}  // namespace Vornhollow
