#pragma once

#include <vector>

#include <boost/describe/class.hpp>

namespace Vornhollow {

/// One owned parking building: its rent step, its spaces and how full they are. Saved in this key order.
struct ParkingData {
    int buildingUid = 0;
    /// The building's district level when the record was made.
    int districtLevel = 0;
    /// The rent step per space, 0 (free) to 3.
    int selectedPriceIndex = 0;
    int totalParkingSpaces = 40;
    /// The occupancy the rent and demand ask for, 0 to 1.
    float desiredWorkloadPercent = 0;
    /// The occupancy now, drifting towards the desired one tick by tick.
    float currentWorkloadPercent = 0;
    /// The demand of the homes, hotels and offices around, 0 to 1.
    float buildingUpgradeDistribution = 0;
};
BOOST_DESCRIBE_STRUCT(ParkingData, (),
                      (buildingUid, districtLevel, selectedPriceIndex, totalParkingSpaces, desiredWorkloadPercent,
                       currentWorkloadPercent, buildingUpgradeDistribution))

/// The parking records of a city, in the order they were made.
struct ParkingDataContainer {
    std::vector<ParkingData> list;
};
BOOST_DESCRIBE_STRUCT(ParkingDataContainer, (), (list))

}  // namespace Vornhollow
