#pragma once

namespace Vornhollow {

/// Activates boosters from the city's stock of one cash booster kind, with the booster sound.
class UseCashBoosterCmd {
public:
    void Run(int id, int quantity);
};

}  // namespace Vornhollow
