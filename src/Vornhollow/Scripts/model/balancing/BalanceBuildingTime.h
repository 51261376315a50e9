#pragma once

namespace Vornhollow {

class BuildingData;

/// How many seconds (ticks) a building takes to build: growing with the cube of its district level, in whole tens of
/// seconds and at least a minute. District level 1 builds at once.
class BalanceBuildingTime {
public:
    int CalculateBuildingTime(const BuildingData& data) const;
    int CalculateBuildingTime(int districtLevel, float volume) const;
};

}  // namespace Vornhollow
