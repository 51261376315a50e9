#pragma once

#include <optional>

#include "Vornhollow/Scripts/model/vo/QuestReward.h"

namespace Vornhollow {

/// Pays a quest reward as it stands: karma, gems, cash, each with its sound, then one log line. The completed popup
/// pays once when it closes; a finished video for doubling pays the same reward again.
class CollectCurrentQuestRewardCmd {
public:
    void Run(const std::optional<QuestReward>& reward);
};

}  // namespace Vornhollow
