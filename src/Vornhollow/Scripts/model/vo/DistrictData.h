#pragma once

#include <boost/describe/class.hpp>

namespace Vornhollow {

/// The saved state of one district: closed (locked, not available), next (locked, available, with the threshold
/// that opens it) or open (not locked).
struct DistrictData {
    int uid = -1;
    bool isLocked = true;
    bool isAvailable = false;
    /// Bought buildings before it when it became available.
    int startBuildingsToUnlock = 0;
    /// Bought buildings before it that make it unlockable.
    int maxBuildingsToUnlock = 0;
    int districtLevel = 0;
    /// Factor on the gem price of completing a building of this district at once.
    float priceMultiplier = 1;

    bool IsOpen() const { return isAvailable && !isLocked; }
};
BOOST_DESCRIBE_STRUCT(DistrictData, (),
                      (uid, isLocked, isAvailable, startBuildingsToUnlock, maxBuildingsToUnlock, districtLevel,
                       priceMultiplier))

}  // namespace Vornhollow
