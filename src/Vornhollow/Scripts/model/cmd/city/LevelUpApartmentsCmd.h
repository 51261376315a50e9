#pragma once

#include <optional>

#include "Vornhollow/Scripts/model/cmd/Refusal.h"

namespace Vornhollow {

/// Raises the apartments level of an owned building; a running one uses more utilities at once.
class LevelUpApartmentsCmd {
public:
    /// Why the apartments cannot be raised: no such building, the top level, or too little cash.
    std::optional<Refusal> Check(int buildingUid) const;
    void Run(int buildingUid);
};

}  // namespace Vornhollow
