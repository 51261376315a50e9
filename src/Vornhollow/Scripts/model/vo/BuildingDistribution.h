#pragma once

#include "Vornhollow/Scripts/model/vo/BuildingOperation.h"

namespace Vornhollow {

/// How many buildings of an operation (UNKNOWN for all) are bought, of how many the scene holds.
struct BuildingDistribution {
    int current = 0;
    int desired = 0;
    BuildingOperation operation = BuildingOperation::UNKNOWN;
};

}  // namespace Vornhollow
