/*
 * Derives an apartment limit from a building's operation, floors and volume, then holds the asked
 * apartments level to that limit.
 */
#include "Vornhollow/Scripts/model/balancing/BalanceApartments.h"

#include <algorithm>

#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/model/vo/BuildingOperationUtil.h"
#include "engine/core/Math.h"

namespace Vornhollow {

int BalanceApartments::GetMaxApartments(BuildingOperation bo, float volume, int buildingFloors) const {
    if (BuildingOperationUtil::IsCommonBuilding(bo)) return 0;
    if (BuildingOperationUtil::IsSingleApartmentOperationBuilding(bo)) return 1;
    if (BuildingOperationUtil::IsResidentsBuilding(bo)) {
        // Volume counts in whole blocks of 5000 per floor: 12000 with 3 floors gives 3 * 2 = 6.
        // Below 5000 the product is 0 and the minimum of 5 applies.
        const int n = buildingFloors * mw::TruncateToInt(volume / 5000);
        if (n > BalanceGlobals::MAX_LEVEL) return BalanceGlobals::MAX_LEVEL;
        return std::max(BalanceGlobals::MIN_AMOUNT_APARTMENTS, n);
    }
    // Held between 2 and 10: 3 floors give 6, 7 floors give 10.
    return std::min(BalanceGlobals::MAX_LEVEL, std::max(2, 2 * buildingFloors));
}

int BalanceApartments::GetApartments(BuildingOperation bo, float volume, int buildingFloors,
                                     int forApartmentsLevel) const {
    if (BuildingOperationUtil::IsCommonBuilding(bo)) return 0;
    return std::min(GetMaxApartments(bo, volume, buildingFloors), forApartmentsLevel);
}

}  // namespace Vornhollow
