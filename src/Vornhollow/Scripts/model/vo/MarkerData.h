#pragma once

#include "Vornhollow/Scripts/model/vo/MarkerType.h"
#include "engine/core/Math.h"

namespace Vornhollow {

/// One marker over the city: what it stands for, where it floats and what its icon shows. `subType` is the
/// building's BuildingOperation, the street element's MapElementType or, for a district, the district uid.
/// Markers live only as long as the city is loaded; they are never saved.
struct MarkerData {
    /// Only a district marker is ever locked: the district cannot be unlocked yet.
    bool isLocked = false;
    int uid = 0;
    MarkerType type = MarkerType::NONE;
    mw::Vec3 pos{0};
    float height = 0;
    int subType = 0;

    bool operator==(const MarkerData&) const = default;
};

}  // namespace Vornhollow
