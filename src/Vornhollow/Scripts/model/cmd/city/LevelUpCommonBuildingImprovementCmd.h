#pragma once

#include <optional>

#include "Vornhollow/Scripts/model/cmd/Refusal.h"

namespace Vornhollow {

/// Raises the improvement level of an owned service building.
class LevelUpCommonBuildingImprovementCmd {
public:
    /// Why the improvement cannot be raised: no such building, the top level, too little money, or not finished.
    std::optional<Refusal> Check(int buildingUid) const;
    void Run(int buildingUid);
};

}  // namespace Vornhollow
