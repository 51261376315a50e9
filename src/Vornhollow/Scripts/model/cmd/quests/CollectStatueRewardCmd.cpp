#include "Vornhollow/Scripts/model/cmd/quests/CollectStatueRewardCmd.h"

#include <string>

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/StatueProxy.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "engine/core/EnumNames.h"
#include "engine/core/NumberText.h"

namespace Vornhollow {

void CollectStatueRewardCmd::Run() {
    const CurrencyData reward = StatueProxy::instance().GetNextRewardSum();
    PlayerProxy::instance().ChangeCurrency(reward);
    ServerLogCmd().Run("collectstatuereward", std::string(mw::EnumName(reward.type)), mw::FloatText(reward.value));
}

}  // namespace Vornhollow
