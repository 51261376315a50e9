#pragma once

#include "Vornhollow/Scripts/model/vo/ResourceType.h"

namespace Vornhollow {

/// Doubles a utility's production for five more minutes for a gem; without the gem nothing happens (the utilities
/// screen checks first).
class BoostProductionWithHCCmd {
public:
    void Run(ResourceType rt);
};

}  // namespace Vornhollow
