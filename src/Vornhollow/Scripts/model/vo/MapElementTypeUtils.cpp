/*
 * Classifies map element kinds, finds a kind by its name and maps resources to kinds. The name
 * search walks the described enumerators, so a value left out of BOOST_DESCRIBE_ENUM cannot be
 * found by its name.
 */
#include "Vornhollow/Scripts/model/vo/MapElementTypeUtils.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

namespace Vornhollow {

bool MapElementTypeUtils::IsResourceType(MapElementType mt) {
    return mt == MapElementType::RESOURCE_WATER || mt == MapElementType::RESOURCE_ELECTRICITY ||
           mt == MapElementType::RESOURCE_GARBAGE;
}

MapElementType MapElementTypeUtils::GetMTypeByName(std::string_view name) {
    MapElementType mt = MapElementType::UNDEFINED;
    bool found = false;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<MapElementType>>([&](auto e) {
        // This return ends only the current enumerator's call; mp_for_each cannot stop early, so
        // `found` makes the remaining calls do nothing.
        if (found || name != e.name) return;
        mt = e.value;
        found = true;
    });
    return mt;
}

MapElementType MapElementTypeUtils::GetMTypeForResource(ResourceType rt) {
    switch (rt) {
        case ResourceType::WATER: return MapElementType::RESOURCE_WATER;
        case ResourceType::GARBAGE: return MapElementType::RESOURCE_GARBAGE;
        case ResourceType::ELECTRICITY: return MapElementType::RESOURCE_ELECTRICITY;
        default: return MapElementType::UNDEFINED;
    }
}

}  // namespace Vornhollow
