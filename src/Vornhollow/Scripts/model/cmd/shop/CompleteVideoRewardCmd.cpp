/*
 * Settles a rewarded video after it ends, whether it earned its reward or failed. Run stores the
 * two result flags and picks a handler by the player's currentVideoReward. Most handlers read what
 * they need from requestAdData and pass a grant to Settle, which decides from the flags whether to
 * run it and whether to log success or report a failure. Alerts are queued until no popup is open.
 * CompletedVideoReward closes the run, after the handlers have used the pending reward and its
 * data.
 */
#include "Vornhollow/Scripts/model/cmd/shop/CompleteVideoRewardCmd.h"

#include <any>
#include <optional>
#include <type_traits>

#include <fmt/format.h>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/CashBoosterProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/SendHistoryLogsCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "Vornhollow/Scripts/model/cmd/quests/CollectCurrentQuestRewardCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/EndOccuranceCmd.h"
#include "Vornhollow/Scripts/model/vo/CurrencyData.h"
#include "Vornhollow/Scripts/model/vo/QuestReward.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/ThirdPartyLogs.h"
#include "Vornhollow/Scripts/view/popups/CommonAlertPopup.h"
#include "Vornhollow/Scripts/view/popups/economy/IdleCashDescPopup.h"
#include "engine/core/Log.h"

namespace Vornhollow {
namespace {

using enum PlayerReward;

// Index of the last entry in MAX_IDLE_TIME: with four entries it would be 3. Both the idle time
// and the double cash videos compare their step with it.
constexpr int kLastIdleStep = static_cast<int>(BalanceGlobals::MAX_IDLE_TIME.size()) - 1;

// The account of rewards knows a video's pay by the name of its analytics event.
void PayGems(int gems, const char* locationName) {
    auto& player = PlayerProxy::instance();
    player.PayReward(CurrencyData::HC(gems), locationName, "");
    player.SetDirty();
}

// The gem flag of the log line: 1 when the last step's video paid its gem.
int GemForLastStep(bool last, const char* locationName) {
    // Needs both the last step and the balancing switch; otherwise nothing is paid and the flag is
    // 0.
    if (!last || !BalanceGlobals::GIVE_GEM_FOR_LAST_VID) return 0;
    PayGems(1, locationName);
    return 1;
}

void QueueAlert(std::string text, bool error) {
    ScreenProxy::instance().AddExecuteWhenNoPopupIsPresent([text = std::move(text), error] {
        // Looked up when the queue gets to it, not when the alert is queued, because the popup may
        // come or go in between.
        auto* alert = CommonAlertPopup::instance.TryGet();
        if (!alert) return;
        alert->Show(text);
        if (error) alert->SetTitleError();
        alert->ShowConfirmButton({}, true);
    });
}

}  // namespace

void CompleteVideoRewardCmd::Run(bool grantReward, bool reportVideoWatchedError) {
    // Kept in members because Settle and the grants read them; they must be set before a handler
    // runs.
    grantReward_ = grantReward;
    reportError_ = reportVideoWatchedError;
    auto& player = PlayerProxy::instance();
    const PlayerReward pending = player.currentVideoReward;
    mw::Log::Debug("CompleteVideoRewardCmd Run {} grantReward {} reportVideoWatchedError {}", static_cast<int>(pending),
                   grantReward, reportVideoWatchedError);
    switch (pending) {
        case DOUBLEINCOME: RunDoubleIncome(); break;
        case CHF_OCCURANCIES: EndOccuranceCmd().RunByVideo(grantReward, reportVideoWatchedError); break;
        case DOUBLEQUESTREWARD: RunDoubleQuestReward(); break;
        case AD_HALF_BUILDTIME: RunHalfBuildtime(); break;
        case IDLE_TIME: RunIdleTime(); break;
        case DOUBLE_CASH_BOOST: RunDoubleCashBoost(); break;
        case JACKPOT_HC: RunJackpotReward(); break;
        case SANTA_GEM: RunSantaReward(); break;
        case GEM_FOR_VID: RunGemForVidReward(); break;
        default:
            // Production rewards are several values handled alike, so they are recognised by a
            // test and not by a case. Any other value falls through without a grant.
            if (PlayerProxy::IsProductionReward(pending)) RunProductionReward(pending);
            break;
    }
    // Runs even when a handler gave up early over missing data, so a pending reward is closed in
    // each case.
    player.CompletedVideoReward();
}

// A grant that returns a number has the success line carry it.
template <class Grant>
void CompleteVideoRewardCmd::Settle(const char* locationName, Grant grant, const std::string& successAction) {
    // The two flags are independent. Reward without error grants and logs success; reward with
    // error grants and still reports the failure; error alone only reports; neither does nothing.
    // The grant runs before Settle returns, so it may hold references to its handler's locals.
    if (grantReward_) {
        if constexpr (std::is_void_v<decltype(grant())>) {
            grant();
            if (!reportError_) ServerLogCmd().Run(successAction);
        } else {
            const int flag = grant();
            if (!reportError_) ServerLogCmd().Run(successAction, flag);
        }
        if (!reportError_) {
            SendHistoryLogsCmd().RunVid();
            ThirdPartyLogs::OnRewardedVideoCompleted(locationName, PlayerProxy::instance().IncTotalVideosWatched());
            return;
        }
    }
    // The video was ended without a reward and without an error, so the player gets no alert.
    if (!grantReward_ && !reportError_) return;
    AlertMsgError(ErrorText());
    ServerLogCmd().Run("completevidrewardfail");
    ThirdPartyLogs::OnRewardedVideoFailed(locationName);
}

std::string CompleteVideoRewardCmd::ErrorText() const {
    const auto& player = PlayerProxy::instance();
    // Only the double income message names an amount; the others share one plain text.
    if (player.currentVideoReward != DOUBLEINCOME) return PresentationUtil::Trans("Alert/alert_error_in_videoreward");
    // The pointer form of any_cast gives null instead of throwing when the data holds another
    // type; the text then shows 0.
    const auto* cash = std::any_cast<CurrencyData>(&player.requestAdData);
    return PresentationUtil::Trans("Alert/alert_error_in_videoreward_cash",
                                   PresentationUtil::CurrencyLong(cash ? cash->value : 0));
}

void CompleteVideoRewardCmd::AddCurrency(const CurrencyData& cd, const char* kind) {
    // Amounts below 1 are dropped from both the purse and the analytics.
    if (cd.value < 1) return;
    PlayerProxy::instance().PayReward(cd, kind, "");
    ThirdPartyLogs::ChangeCurrency(cd);
}

void CompleteVideoRewardCmd::AlertMsg(const std::string& text) { QueueAlert(text, false); }
void CompleteVideoRewardCmd::AlertMsgError(const std::string& text) { QueueAlert(text, true); }

void CompleteVideoRewardCmd::RunDoubleIncome() {
    static constexpr const char* kLocation = "Video Double Income";
    auto& player = PlayerProxy::instance();
    const auto* cash = std::any_cast<CurrencyData>(&player.requestAdData);
    if (!cash) return mw::Log::Error("CompleteVideoRewardCmd requestAdData not set to an amount of cash");
    // Copied out of requestAdData, so the grant does not depend on what happens to that field
    // while the amount is paid.
    const CurrencyData amount = *cash;
    Settle(
        kLocation,
        [&] {
            AddCurrency(amount, kLocation);
            // Saved at once after the payment, without waiting for a later save.
            player.SaveDataImmediately();
            SoundProxy::instance().PlayOnce(SoundProxy::SND_CASH_REGISTER);
            // The alert shows twice what is paid here: 500 paid reads as 1000. It is left out when
            // an error is reported, since Settle then queues its own message.
            if (!reportError_)
                AlertMsg(PresentationUtil::Trans("Alert/alert_double_income",
                                                 PresentationUtil::CurrencyLong(amount.value * 2)));
        },
        "completevidrewarddoubleincome");
}

void CompleteVideoRewardCmd::RunProductionReward(PlayerReward vr) {
    Settle(
        "Video Production", [vr] { PlayerProxy::instance().BeginProductionBoost(vr); }, "completevidrewardproduction");
}

void CompleteVideoRewardCmd::RunDoubleQuestReward() {
    const auto& data = PlayerProxy::instance().requestAdData;
    std::optional<QuestReward> reward;
    // any_cast matches the exact type, so a reward stored as an optional and one stored plainly
    // each need their own try. An empty optional ends at the error below, like data of a foreign
    // type.
    if (const auto* held = std::any_cast<std::optional<QuestReward>>(&data))
        reward = *held;
    else if (const auto* plain = std::any_cast<QuestReward>(&data))
        reward = *plain;
    if (!reward) return mw::Log::Error("CompleteVideoRewardCmd requestAdData not set to instance of QuestReward ");
    // Checked before Settle, so a reward that may not be doubled is neither paid nor logged as a
    // success.
    if (!reward->doubleReward) return mw::Log::Error("CompleteVideoRewardCmd quest reward cannot be doubled");
    static constexpr const char* kLocation = "Video Quest Reward";
    Settle(
        kLocation, [&] { CollectCurrentQuestRewardCmd().Run(reward, "", kLocation); }, "completevidrewardquest");
}

void CompleteVideoRewardCmd::RunHalfBuildtime() {
    mw::Log::Debug("CompleteVideoRewardCmd RunHalfBuildtime grantReward {}", grantReward_ ? "True" : "False");
    const auto* uid = std::any_cast<int>(&PlayerProxy::instance().requestAdData);
    // Without an int in the data the uid becomes -1; it is looked up only if the reward is
    // granted.
    const int buildingUid = uid ? *uid : -1;
    Settle(
        "Video Buildtime",
        [buildingUid] {
            auto& buildings = BuildingProxy::instance();
            // Looked up inside the grant, since the building may no longer be under the uid the
            // video was started for.
            const auto record = buildings.GetActiveBuildingDataByUid(buildingUid);
            if (!record) return mw::Log::Error("CompleteVideoRewardCmd no building with uid {}", buildingUid);
            // Below the minimum the building is finished outright; with exactly the minimum left,
            // the time is halved.
            if (record->tickLeftToBuild < BalanceGlobals::CUT_BUILDTIME_HALF_MIN_SEC) {
                buildings.CompleteBuilding(buildingUid);
                return AlertMsg(PresentationUtil::Trans("Alert/alert_adreward_buildtime"));
            }
            buildings.CutBuildtimeInHalf(buildingUid);
            AlertMsg(PresentationUtil::Trans("Alert/alert_adreward_half_buildtime"));
        },
        "completevidrewardbuildtime");
}

void CompleteVideoRewardCmd::RunIdleTime() {
    static constexpr const char* kLocation = "Video IdleTime";
    Settle(
        kLocation,
        [] {
            const int index = PlayerProxy::instance().ApplyIdleCashTimeBooster();
            // The step reached by this video decides about the extra gem, so the booster has to be
            // applied first.
            const int gemFlag = GemForLastStep(index == kLastIdleStep, kLocation);
            ScreenProxy::instance().AddExecuteWhenNoPopupIsPresent([] {
                if (auto* popup = IdleCashDescPopup::instance.TryGet()) popup->Show();
            });
            // Returning a number makes Settle put it into the success line.
            return gemFlag;
        },
        "completevidrewardidletime");
}

void CompleteVideoRewardCmd::RunDoubleCashBoost() {
    static constexpr const char* kLocation = "Video DoubleCash";
    Settle(
        kLocation,
        [] {
            const int index = CashBoosterProxy::instance().ApplyVideoCashBooster();
            const bool last = index == kLastIdleStep;
            const int gemFlag = GemForLastStep(last, kLocation);
            // The alert about the maximum goes with the gem: if the last step pays none, it is not
            // shown.
            if (gemFlag == 1)
                AlertMsg(PresentationUtil::Trans("Alert/alert_max_booster_reached"));
            else if (!last && !QuestProxy::instance().IsInTutorial()) {
                // TODO(DoubleCashBoosterPopup): DoubleCashBoosterPopup::Show()
            }
            // Written by the grant itself, in addition to Settle's success line, so it appears
            // even when an error is reported with the reward.
            ServerLogCmd().Run("booster_start", "CASH_video", fmt::format("{}/{}", gemFlag, index));
            return gemFlag;
        },
        "completevidrewarddoublecash");
}

void CompleteVideoRewardCmd::RunJackpotReward() {
    Settle(
        "Video Jackpot",
        [] {
            // TODO(ClaimJackpotRewardCmd): ClaimJackpotRewardCmd().Run()
        },
        "completevidrewardjackpot");
}

void CompleteVideoRewardCmd::RunSantaReward() {
    static constexpr const char* kLocation = "Video Santa";
    Settle(
        kLocation,
        [] {
            PayGems(QuestProxy::HC_REWARD_SANTA, kLocation);
            // The uid joins ExcludePeopleUids only when the reward is granted; a failed video
            // leaves the list alone. Without an int in the data the gems are still paid.
            if (const auto* uid = std::any_cast<int>(&PlayerProxy::instance().requestAdData))
                QuestProxy::instance().ExcludePeopleUids.push_back(*uid);
            AlertMsg(PresentationUtil::Trans("Alert/alert_santa_reward", QuestProxy::HC_REWARD_SANTA));
        },
        "completevidrewardsanta");
}

void CompleteVideoRewardCmd::RunGemForVidReward() {
    static constexpr const char* kLocation = "Video Gemforvid";
    Settle(
        kLocation,
        [] {
            // Paid before the alert is queued, so the gem does not depend on the alert being
            // shown.
            PayGems(1, kLocation);
            AlertMsg(PresentationUtil::Trans("Alert/alert_one_gem_received"));
        },
        "completevidrewardgemforvid");
}

}  // namespace Vornhollow
