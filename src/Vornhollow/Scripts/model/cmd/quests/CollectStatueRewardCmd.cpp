#include "Vornhollow/Scripts/model/cmd/quests/CollectStatueRewardCmd.h"

#include <string>

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/StatueProxy.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "engine/core/EnumNames.h"
#include "engine/core/NumberText.h"

namespace Vornhollow {

void CollectStatueRewardCmd::Run() {
    auto& statues = StatueProxy::instance();
    const CurrencyData reward = statues.GetNextRewardSum();
    // The reward is for the statue that stood up last.
    std::string statue = "none";
    if (statues.statueData && !statues.statueData->unlockedStatueIndexes.empty())
        statue = std::to_string(statues.statueData->unlockedStatueIndexes.back());
    auto& player = PlayerProxy::instance();
    player.PayReward(reward, "statue", "city " + std::to_string(statues.cityIndex) + " statue " + statue);
    // Nothing offers the reward again: the purse that holds it is saved at once, or a game killed before the next
    // staged save would lose it.
    player.SaveDataImmediately();
    ServerLogCmd().Run("collectstatuereward", std::string(mw::EnumName(reward.type)), mw::FloatText(reward.value));
}

}  // namespace Vornhollow
