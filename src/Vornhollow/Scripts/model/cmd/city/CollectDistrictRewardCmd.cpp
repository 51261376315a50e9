/*
 * Pays out a district's reward, clears the matching debt and saves, and only then refreshes the
 * markers and sends the logs. The reward is a set of amounts keyed by currency, paid entry by
 * entry, so an empty one pays just the karma.
 */
#include "Vornhollow/Scripts/model/cmd/city/CollectDistrictRewardCmd.h"

#include <fmt/format.h>

#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "Vornhollow/Scripts/model/cmd/map/AddDistrictMarkersCmd.h"
#include "Vornhollow/Scripts/utils/ThirdPartyLogs.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace Vornhollow {

void CollectDistrictRewardCmd::Run(int uid) {
    mw::Log::Debug("CollectDistrictRewardCmd {}", uid);
    auto& player = PlayerProxy::instance();
    const auto reward = DistrictProxy::instance().GetRewardForUnlock(uid);
    for (const auto& [currency, amount] : reward) {
        player.PayReward({currency, amount}, "district",
                         fmt::format("city {} district {}", player.GetCityIndex(), uid));
        ThirdPartyLogs::ChangeCurrency(CurrencyData(currency, amount));
    }
    player.IncKarma(1);
    // The purse and the debt share one file: written at once, the reward is either paid or still owed, never both.
    if (CityPlayerData* city = player.GetCityPlayerData(); city && city->districtRewardOwed == uid)
        city->districtRewardOwed.reset();
    // Has to come after the payments, the karma and the cleared debt, so that one save holds them
    // all.
    player.SaveDataImmediately();
    SoundProxy::instance().PlayOnce(SoundProxy::SND_CASH_REGISTER);
    AddDistrictMarkersCmd().Run();
    ServerLogCmd().Run("collectdistrictreward");
    // The gem log is sent only when the reward has a gem entry; a reward in cash alone skips it.
    if (const auto gems = reward.find(Currency::HARD); gems != reward.end())
        ServerLogCmd().Run("collectdistrictrewardhc", mw::FloatText(gems->second));
}

}  // namespace Vornhollow
