#pragma once

#include <array>

#include "Vornhollow/Scripts/model/vo/BuildingOperation.h"
#include "Vornhollow/Scripts/model/vo/CHFType.h"
#include "Vornhollow/Scripts/model/vo/CarType.h"
#include "Vornhollow/Scripts/model/vo/PlayerReward.h"

namespace Vornhollow {

/// Pairs each city service with its department building and its zero-service karma booster.
class CHFTypeUtil {
public:
    static constexpr std::array<CHFType, 3> ALL_TYPES{CHFType::CRIME, CHFType::HEALTH, CHFType::FIREEMERGENCY};
    static constexpr std::array<BuildingOperation, 3> BUILDING_OPERATIONS{
        BuildingOperation::POLICEDEP, BuildingOperation::MEDICAL, BuildingOperation::FIREDEP};

    static BuildingOperation GetBuildingOperationByCHF(CHFType type);
    static CHFType GetCHFTypeByBuildingOperation(BuildingOperation bo);
    /// The service a zero-service karma booster holds at 0; UNKNOWN for any other reward.
    static CHFType GetCHFTypeForKarmaBooster(PlayerReward pr);
    /// The service car of a service: POLICE, AMBULANCE or FIREDEP; UNKNOWN for any other value.
    static CarType GetCarTypeByCHF(CHFType type);
};

}  // namespace Vornhollow
