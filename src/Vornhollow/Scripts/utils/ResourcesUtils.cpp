/*
 * Adds up what the finished buildings can use of a resource and sets production against it.
 */
#include "Vornhollow/Scripts/utils/ResourcesUtils.h"

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/ResourceProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Rounding.h"

namespace Vornhollow {

float ResourcesUtils::CalculateMaxResourceUsagePerTick(ResourceType rt) {
    float sum = 0;
    for (const auto& record : BuildingProxy::instance().GetActiveBuildingDataList()) {
        if (!record->IsBuilt()) continue;
        const float use = BalancingUtils::instance().GetUsingResourcesForActiveBuilding(record->uid).GetValueByType(rt);
        // Only positive values count, so a negative one cannot lower the sum.
        if (use > 0) sum += use;
    }
    // Uses that add up to 120 give 2 per tick.
    return sum / 60;
}

float ResourcesUtils::GetUsagePercent(ResourceType rt) {
    const float production = mw::RoundHalfEven(ResourceProxy::instance().GetProducingPerTick(rt));
    const float most = CalculateMaxResourceUsagePerTick(rt);
    mw::Log::Debug("ResourcesUtils ({}) productionPerTick={}, maxUsingResourcesPerTick={}", mw::EnumName(rt),
                   production, most);
    // Production 6 against a largest use of 4 gives 6 / 8 = 0.75; 0.5 means production just equals
    // that use.
    return production / (most * 2);
}

}  // namespace Vornhollow
