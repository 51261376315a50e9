/*
 * Reads and changes the utility use of a building through Slot, which maps a resource kind to its
 * field or to null. Reading answers -1 for a kind without a field, while writing ignores it.
 */
#include "Vornhollow/Scripts/model/vo/BuildingResources.h"

#include <algorithm>

namespace Vornhollow {

float BuildingResources::GetValueByType(ResourceType rt) const {
    const float* slot = Slot(*this, rt);
    return slot ? *slot : -1;
}

float BuildingResources::GetValueByTypePerTick(ResourceType rt) const {
    const float perMinute = GetValueByType(rt);
    // The test passes -1 on unchanged instead of dividing it. A use of 90 per minute is 1.5 per
    // tick.
    return perMinute < 0 ? -1 : perMinute / 60;
}

bool BuildingResources::HasValues() const { return electricity > 0 || water > 0 || garbage > 0; }

void BuildingResources::SetValueByType(ResourceType rt, float val) {
    // Negative input is stored as 0, which keeps -1 free as the answer for a kind without a field.
    if (float* slot = Slot(*this, rt)) *slot = std::max(0.0f, val);
}

void BuildingResources::Sub(ResourceType rt, float val) {
    // Taking 8 from 5 leaves 0, not -3.
    if (float* slot = Slot(*this, rt)) *slot = std::max(0.0f, *slot - val);
}

}  // namespace Vornhollow
