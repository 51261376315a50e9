#pragma once

#include "Vornhollow/Scripts/model/vo/BuildingOperation.h"
#include "Vornhollow/Scripts/model/vo/CHFType.h"

namespace Vornhollow {

/// Pairs each city service with its department building.
class CHFTypeUtil {
public:
    static BuildingOperation GetBuildingOperationByCHF(CHFType type);
    static CHFType GetCHFTypeByBuildingOperation(BuildingOperation bo);
};

}  // namespace Vornhollow
