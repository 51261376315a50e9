#pragma once

#include "Vornhollow/Scripts/model/vo/MapElementType.h"

namespace Vornhollow {

/// How many street elements of a kind are built, of how many there are; district and type are left unset.
struct StreetElementDistribution {
    int desired = 0;
    int current = 0;
    int districtUid = 0;
    MapElementType mtype = MapElementType::UNDEFINED;
};

}  // namespace Vornhollow
