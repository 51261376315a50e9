#pragma once

#include "Vornhollow/Scripts/model/vo/BuildingOperation.h"

namespace Vornhollow {

/// How many apartments a building has: none for a service building, one for a single-apartment operation, by floors
/// and volume for residents, by floors for the rest. Each apartments level adds one up to the maximum.
class BalanceApartments {
public:
    int GetMaxApartments(BuildingOperation bo, float volume, int buildingFloors) const;
    int GetApartments(BuildingOperation bo, float volume, int buildingFloors, int forApartmentsLevel) const;
};

}  // namespace Vornhollow
