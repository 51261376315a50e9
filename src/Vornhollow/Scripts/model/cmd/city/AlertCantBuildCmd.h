#pragma once

#include "Vornhollow/Scripts/model/vo/BuildingOperation.h"

namespace Vornhollow {

/// Tells the player that no open district has a building of the chosen kind left to buy; says nothing otherwise.
class AlertCantBuildCmd {
public:
    void Run(BuildingOperation bo);
};

}  // namespace Vornhollow
