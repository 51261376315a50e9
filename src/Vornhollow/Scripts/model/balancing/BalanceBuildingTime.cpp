/*
 * Computes build seconds from volume and district level, scaled by the replaceable BUILDTIME_MULT.
 */
#include "Vornhollow/Scripts/model/balancing/BalanceBuildingTime.h"

#include <algorithm>
#include <cstdint>

#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/model/vo/BuildingData.h"
#include "engine/core/Math.h"

namespace Vornhollow {

int BalanceBuildingTime::CalculateBuildingTime(const BuildingData& data) const {
    return CalculateBuildingTime(data.districtLevel, data.volume);
}

int BalanceBuildingTime::CalculateBuildingTime(int districtLevel, float volume) const {
    const std::int64_t level = districtLevel;
    const auto growth = static_cast<float>(level * level * (level - 1));
    // Level 4 with volume 10000 and a multiplier of 0.7 gives 5 * 48 * 0.7 = 168, which becomes
    // 160.
    const float t = volume / 2000 * growth * BalanceGlobals::BUILDTIME_MULT;
    // Growth is 0 at level 1; without this return the clamp would make it 60.
    if (districtLevel <= 1 && t < 30) return 0;
    const std::int64_t tens = mw::TruncateToInt64(t / 10) * 10;
    return static_cast<int>(std::clamp<std::int64_t>(tens, 60, INT32_MAX));
}

}  // namespace Vornhollow
