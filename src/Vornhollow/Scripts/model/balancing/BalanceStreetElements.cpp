/*
 * Prices a street element from its entry in the multiplier table, the district level and the
 * caller's factor.
 */
#include "Vornhollow/Scripts/model/balancing/BalanceStreetElements.h"

#include <algorithm>
#include <cmath>

#include <boost/describe/enum_to_string.hpp>

#include "Vornhollow/Scripts/model/balancing/BalanceMults.h"
#include "Vornhollow/Scripts/utils/MathUtil.h"
#include "engine/core/Log.h"

namespace Vornhollow {

float BalanceStreetElements::GetCostsToActivate(MapElementType t, int districtLevel, float priceMult) const {
    const auto& table = BalanceMults::StreetElementMult();
    const auto entry = std::ranges::find(table, t, &BalanceMults::Table<MapElementType, int>::value_type::first);
    if (entry == table.end()) {
        mw::Log::Error("GetCostsToActivate unknown map element passed {}", boost::describe::enum_to_string(t, "?"));
        return 0;
    }
    // Levels 1 and 2 both give 1; level 5 gives 2.5. With a table value of 3 and priceMult 1,
    // level 5 then comes to 750 before ReadablePrice.
    const float districtMult = std::max(1.0f, static_cast<float>(districtLevel) * 0.5f);
    return MathUtil::ReadablePrice(std::trunc(districtMult * (static_cast<float>(entry->second) * priceMult * 100)));
}

}  // namespace Vornhollow
