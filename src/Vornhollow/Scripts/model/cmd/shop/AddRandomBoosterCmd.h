#pragma once

namespace Vornhollow {

/// The reward of a full karma meter: a random cash booster, or a karma booster that the city can use, into the stock,
/// and the meter starts again.
class AddRandomBoosterCmd {
public:
    void Run();
};

}  // namespace Vornhollow
