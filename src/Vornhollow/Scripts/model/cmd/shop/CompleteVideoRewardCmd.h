#pragma once

#include <string>

#include "Vornhollow/Scripts/model/vo/PlayerReward.h"

namespace Vornhollow {

struct CurrencyData;

/// Settles the pending rewarded video once the ads service has told its outcome: grants what it was requested for,
/// by the kind of reward, shows and logs the result, and lets the request go so that the next video may be asked.
class CompleteVideoRewardCmd {
public:
    /// `grantReward`: the reward is paid. `reportVideoWatchedError`: the service reported a failure, which is shown
    /// and logged as one.
    void Run(bool grantReward, bool reportVideoWatchedError);

    /// Pays cash or gems of at least 1; `kind` names the video to the account of rewards.
    static void AddCurrency(const CurrencyData& cd, const char* kind);
    static void AlertMsg(const std::string& text);
    static void AlertMsgError(const std::string& text);

private:
    void RunDoubleIncome();
    void RunProductionReward(PlayerReward vr);
    void RunDoubleQuestReward();
    void RunHalfBuildtime();
    void RunIdleTime();
    void RunDoubleCashBoost();
    void RunJackpotReward();
    void RunSantaReward();
    void RunGemForVidReward();

    /// The frame every handler shares: `grant` when the reward is paid, then the success or the failure told.
    template <class Grant>
    void Settle(const char* locationName, Grant grant, const std::string& successAction);
    std::string ErrorText() const;

    bool grantReward_ = false;
    bool reportError_ = false;
};

}  // namespace Vornhollow
