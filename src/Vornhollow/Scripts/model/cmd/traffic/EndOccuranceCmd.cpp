/*
 * Ends a building's incident through CHFProxy by one of two ways, a rewarded video or a payment.
 * The video way finds the building in the data kept with the player's ad request, while the
 * currency way is handed the uid. Both report the outcome to the server log and the third-party
 * logs.
 */
#include "Vornhollow/Scripts/model/cmd/traffic/EndOccuranceCmd.h"

#include <any>

#include "Vornhollow/Scripts/model/CHFProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "Vornhollow/Scripts/utils/ThirdPartyLogs.h"
#include "Vornhollow/Scripts/view/popups/CommonAlertPopup.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"

namespace Vornhollow {
namespace {

constexpr const char* kVideoName = "Video CHF";

void ReportVideoFailed() {
    // The alert is shown only if the popup is available; both logs are written either way.
    if (auto* alert = CommonAlertPopup::instance.TryGet())
        alert->ShowWithKey("Alert/alert_error_in_videoreward").SetTitleError().ShowConfirmButton({}, true);
    ServerLogCmd().Run("completevidrewardfailchf");
    ThirdPartyLogs::OnRewardedVideoFailed(kVideoName);
}

}  // namespace

void EndOccuranceCmd::RunByVideo(bool grantReward, bool reportVideoWatchedError) {
    auto& player = PlayerProxy::instance();
    // Neither paid nor failed: the request is let go without an alert or a log line.
    if (!grantReward && !reportVideoWatchedError) return player.CompletedVideoReward();
    if (grantReward) {
        // The pointer form of any_cast gives null instead of throwing when the data is not an int.
        // It points into requestAdData itself, so it must be used before that data is replaced.
        const int* buildingUid = std::any_cast<int>(&player.requestAdData);
        if (!buildingUid) return mw::Log::Error("EndOccuranceCmd requestAdData not set");
        CHFProxy::instance().EndOccuarance(*buildingUid);
        // With both flags set, the incident is ended and the failure is still reported below,
        // without raising the count of watched videos.
        if (!reportVideoWatchedError) {
            ServerLogCmd().Run("endoccurancy", "video");
            ThirdPartyLogs::OnRewardedVideoCompleted(kVideoName, player.IncTotalVideosWatched());
            return player.CompletedVideoReward();
        }
    }
    ReportVideoFailed();
    player.CompletedVideoReward();
}

void EndOccuranceCmd::RunByCurrency(const CurrencyData& c, int buildingUid) {
    auto& player = PlayerProxy::instance();
    if (!player.CanAfford(c)) return;
    auto& services = CHFProxy::instance();
    player.DeductCurrency(c);
    ThirdPartyLogs::DeductCurrency(c);
    services.EndOccuarance(buildingUid);
    // The ended incident is written before the payment, as a purchase is: a game killed between the two writes may
    // end an incident unpaid, but never takes the cash and brings the incident back.
    services.SaveDataImmediately();
    player.SaveDataImmediately();
    ServerLogCmd().Run("endoccurancy", std::string(mw::EnumName(c.type)));
}

}  // namespace Vornhollow
