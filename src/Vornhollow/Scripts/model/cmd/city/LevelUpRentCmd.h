#pragma once

#include <optional>

#include "Vornhollow/Scripts/model/cmd/Refusal.h"

namespace Vornhollow {

/// Raises the rent level of an owned, finished building.
class LevelUpRentCmd {
public:
    /// Why the rent cannot be raised: no such building, too little cash, the top level, or not finished.
    std::optional<Refusal> Check(int buildingUid) const;
    void Run(int buildingUid);
};

}  // namespace Vornhollow
