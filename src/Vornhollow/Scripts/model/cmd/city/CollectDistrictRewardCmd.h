#pragma once

namespace Vornhollow {

/// Pays the reward of a district just opened: its gems and cash, one karma; then the next districts get markers.
class CollectDistrictRewardCmd {
public:
    void Run(int uid);
};

}  // namespace Vornhollow
