#pragma once

#include "Vornhollow/Scripts/model/vo/BuildingOperation.h"
#include "Vornhollow/Scripts/model/vo/CHFType.h"
#include "Vornhollow/Scripts/model/vo/PlayerReward.h"

namespace Vornhollow {

/// Pairs each city service with its department building and its karma booster.
class CHFTypeUtil {
public:
    static BuildingOperation GetBuildingOperationByCHF(CHFType type);
    static CHFType GetCHFTypeByBuildingOperation(BuildingOperation bo);
    /// The service whose problem value the karma booster holds at zero; UNKNOWN for the other boosters.
    static CHFType GetCHFTypeForKarmaBooster(PlayerReward pr);
};

}  // namespace Vornhollow
