/*
 * Translates between a city service and its department building, service car and karma booster
 * through switches that hold no state. The building mapping runs both ways, so its two switches
 * must stay inverse: CRIME gives POLICEDEP, and POLICEDEP gives CRIME back. Input that matches no
 * service yields an UNKNOWN value instead of failing.
 */
#include "Vornhollow/Scripts/model/vo/CHFTypeUtil.h"

namespace Vornhollow {

BuildingOperation CHFTypeUtil::GetBuildingOperationByCHF(CHFType type) {
    switch (type) {
        case CHFType::CRIME: return BuildingOperation::POLICEDEP;
        case CHFType::HEALTH: return BuildingOperation::MEDICAL;
        case CHFType::FIREEMERGENCY: return BuildingOperation::FIREDEP;
        // CHFType::UNKNOWN lands here too, so it survives a round trip through both building
        // switches as UNKNOWN.
        default: return BuildingOperation::UNKNOWN;
    }
}

CHFType CHFTypeUtil::GetCHFTypeByBuildingOperation(BuildingOperation bo) {
    switch (bo) {
        case BuildingOperation::FIREDEP: return CHFType::FIREEMERGENCY;
        case BuildingOperation::POLICEDEP: return CHFType::CRIME;
        case BuildingOperation::MEDICAL: return CHFType::HEALTH;
        default: return CHFType::UNKNOWN;
    }
}

CarType CHFTypeUtil::GetCarTypeByCHF(CHFType type) {
    switch (type) {
        case CHFType::CRIME: return CarType::POLICE;
        case CHFType::HEALTH: return CarType::AMBULANCE;
        case CHFType::FIREEMERGENCY: return CarType::FIREDEP;
        default: return CarType::UNKNOWN;
    }
}

CHFType CHFTypeUtil::GetCHFTypeForKarmaBooster(PlayerReward pr) {
    switch (pr) {
        case PlayerReward::KARMA_ZERO_CRIME: return CHFType::CRIME;
        case PlayerReward::KARMA_ZERO_HEALTH: return CHFType::HEALTH;
        case PlayerReward::KARMA_ZERO_FIRE: return CHFType::FIREEMERGENCY;
        default: return CHFType::UNKNOWN;
    }
}

}  // namespace Vornhollow
