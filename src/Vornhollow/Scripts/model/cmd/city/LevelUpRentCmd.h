#pragma once

namespace Vornhollow {

/// Raises the rent level of an owned, finished building.
class LevelUpRentCmd {
public:
    void Run(int buildingUid);
};

}  // namespace Vornhollow
