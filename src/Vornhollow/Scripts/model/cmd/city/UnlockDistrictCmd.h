#pragma once

namespace Vornhollow {

/// Opens the next district at the player's request: free when nothing is under construction, else for the
/// instant-unlock price in gems. Outside the tutorial the reward popup follows.
class UnlockDistrictCmd {
public:
    void Run(int uid);
};

}  // namespace Vornhollow
