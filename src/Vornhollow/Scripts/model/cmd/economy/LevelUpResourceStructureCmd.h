#pragma once

#include <optional>

#include "Vornhollow/Scripts/model/cmd/Refusal.h"

namespace Vornhollow {

/// Raises the upgrade level of a bought supply structure for cash: it produces more from then on.
class LevelUpResourceStructureCmd {
public:
    /// Why the structure cannot be raised: unknown, or too little money for its next level.
    std::optional<Refusal> Check(int uid) const;
    void Run(int uid);
};

}  // namespace Vornhollow
