#pragma once

namespace Vornhollow {

/// Buys one random cash booster for gems: the drawn kind goes into the city's stock, not yet activated, and the
/// player is shown what came out once no popup is open.
class BuyAndUseRandomCashBoosterCmd {
public:
    void Run();
};

}  // namespace Vornhollow
