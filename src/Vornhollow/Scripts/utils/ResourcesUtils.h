#pragma once

#include "Vornhollow/Scripts/model/vo/ResourceType.h"

namespace Vornhollow {

/// The largest use of a utility the city could have: every finished building counted, paused ones too.
class ResourcesUtils {
public:
    static float CalculateMaxResourceUsagePerTick(ResourceType rt);
    /// Rounded production per tick over twice that largest use.
    static float GetUsagePercent(ResourceType rt);
};

}  // namespace Vornhollow
