#pragma once

namespace Vornhollow {

/// Works out the mood components of the current city anew (coverage of the open districts by buildings and street
/// elements, and the three service problem values) and lets the player model update the mood level.
class UpdateOverallSatisfactionCmd {
public:
    void Run();
};

}  // namespace Vornhollow
