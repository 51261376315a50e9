#pragma once

#include <string>

#include "Vornhollow/Scripts/model/vo/CHFType.h"

namespace Vornhollow {

/// Why the city's mood is what it is, and what would fix it: a kind of building or street element to build, a city
/// service that is short, or the clock penalty.
struct SatisfactionReason {
    /// Ready text for the player.
    std::string translation;
    /// The enum name of the missing building operation or street element type.
    std::string streetOrBuildingMissing;
    bool isBuilding = false;
    bool isStreetElement = false;
    CHFType chfType = CHFType::UNKNOWN;
    bool timestampOff = false;

    bool isCHF() const { return chfType != CHFType::UNKNOWN; }
};

}  // namespace Vornhollow
