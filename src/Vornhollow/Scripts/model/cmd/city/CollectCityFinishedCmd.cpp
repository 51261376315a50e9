/*
 * Pays the fixed gem reward for the current city, marks it as collected in the city's data and
 * then flags the player data as changed.
 */
#include "Vornhollow/Scripts/model/cmd/city/CollectCityFinishedCmd.h"

#include <string>

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"

namespace Vornhollow {

void CollectCityFinishedCmd::Run() {
    auto& player = PlayerProxy::instance();
    // City index 3 gives "city 3" here and "city 3 end" as the detail of the payment.
    const std::string city = "city " + std::to_string(player.GetCityIndex());
    player.PayReward(CurrencyData::HC(kRewardGems), "city end", city + " end");
    if (CityPlayerData* city = player.GetCityPlayerData()) city->endRewardCollected = true;
    player.SetDirty();
    SoundProxy::instance().PlayOnce(SoundProxy::SND_BUY);
    ServerLogCmd().Run("endcityreward" + std::to_string(player.GetCityIndex()), kRewardGems);
}

}  // namespace Vornhollow
