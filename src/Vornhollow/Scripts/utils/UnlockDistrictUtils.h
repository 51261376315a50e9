#pragma once

#include <array>

namespace Vornhollow {

/// When a district may be opened, and how far the player still is from it. A district waiting to open asks for a
/// number of buildings bought in the districts before it, counted from the moment it became the next one.
class UnlockDistrictUtils {
public:
    /// In the tutorial's first district any district opens once the people are happy; otherwise only the next
    /// district, once its buildings are bought.
    static bool CanUnlock(int districtUid);
    /// [0] the buildings bought towards the district, [1] the buildings it needs. Throws for a uid without record.
    static std::array<int, 2> GetNeededBuildingsToUnLockDistrict(int districtUid);
    /// The owned building with the most construction left, 0 when nothing is under construction.
    static int GetBuildingUidWithHighestBuildTime();
};

}  // namespace Vornhollow
