#pragma once

#include <optional>
#include <string>

#include "Vornhollow/Scripts/model/vo/QuestReward.h"

namespace Vornhollow {

/// Pays a quest reward as it stands: karma, gems, cash, each with its sound, then one log line. The completed popup
/// pays once when it closes; a finished video for doubling pays the same reward again. `source` names the reward for
/// whoever keeps account of them (see RewardPayment).
class CollectCurrentQuestRewardCmd {
public:
    /// `kind` names the screen that offered it, as the account of rewards knows it.
    void Run(const std::optional<QuestReward>& reward, const std::string& source, const std::string& kind = "quest");
};

}  // namespace Vornhollow
