#pragma once

#include <array>
#include <string_view>

#include "Vornhollow/Scripts/model/vo/MapElementType.h"
#include "Vornhollow/Scripts/model/vo/ResourceType.h"

namespace Vornhollow {

/// Maps supply structure kinds, extension names and a building's flag set to utilities.
class ResourceTypeUtil {
public:
    static constexpr std::array AllResources{ResourceType::ELECTRICITY, ResourceType::WATER, ResourceType::GARBAGE};
    static constexpr int TotalResources = 3;

    static ResourceType GetResourceTypeByMapElementType(MapElementType mt);
    /// By the extension's short name: electricity, else garbage, else water, else UNDEFINED.
    static ResourceType GetResourceTypeByExtension(std::string_view shortName);
    /// A building's flags keep utility rt in bit rt + 1: bit 2 electricity, bit 3 water, bit 4 garbage.
    static bool HasBuildingResourceFlag(int flags, ResourceType rt);
    static int GetBuildingResourceFlag(int flags, ResourceType rt);
};

}  // namespace Vornhollow
