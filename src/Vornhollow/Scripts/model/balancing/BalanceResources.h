#pragma once

#include <string_view>

#include "Vornhollow/Scripts/model/vo/BuildingResources.h"

namespace Vornhollow {

class BuildingData;

/// How much of each utility a building uses per minute. Its main utility (by its resource flags, or by its place in
/// the district when the flags do not decide) takes twice the base amount, the next one in the cycle water,
/// electricity, garbage takes the base, and the third only when the building is flagged for all three. Utility
/// extensions bring the use down again.
class BalanceResources {
public:
    /// From the building's authored facts: uid, district level, volume, resource flags, place and name.
    BuildingResources GetUsingResources(int buildingUid, int districtLevel, float volume, int resourceFlags,
                                        int positionInDistrict, std::string_view buildingName,
                                        int apartmentUpgradeLevel) const;
    /// The use of an owned building at its apartments level, less what its active utility extensions save.
    BuildingResources GetUsingResourcesForActiveBuilding(const BuildingData& data, int resourceFlags,
                                                         int positionInDistrict, std::string_view buildingName) const;
    /// What one utility extension saves, at most `maxValue` but at least a minute's worth.
    float CalculateResourceUsageDecrement(int districtLevel, float volume, std::string_view buildingName,
                                          std::string_view extensionShortName, float maxValue) const;
};

}  // namespace Vornhollow
