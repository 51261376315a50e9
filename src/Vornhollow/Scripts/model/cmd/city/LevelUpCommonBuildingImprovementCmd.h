#pragma once

namespace Vornhollow {

/// Raises the improvement level of an owned service building.
class LevelUpCommonBuildingImprovementCmd {
public:
    void Run(int buildingUid);
};

}  // namespace Vornhollow
