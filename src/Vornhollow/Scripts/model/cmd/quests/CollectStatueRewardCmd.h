#pragma once

namespace Vornhollow {

// Pays the reward of the statue just unlocked: the more statues the city has, the more cash.
class CollectStatueRewardCmd {
public:
    void Run();
};

}  // namespace Vornhollow
