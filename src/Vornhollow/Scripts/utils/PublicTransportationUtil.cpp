/*
 * Reports whether an object name contains one of the listed road or station name parts, at any
 * position and case-sensitively.
 */
#include "Vornhollow/Scripts/utils/PublicTransportationUtil.h"

#include <algorithm>

namespace Vornhollow {

bool PublicTransportationUtil::IsPublicTransportationRoad(std::string_view objName) {
    return std::ranges::any_of(
        ROAD_NAMES, [objName](std::string_view road) { return objName.find(road) != std::string_view::npos; });
}

}  // namespace Vornhollow
