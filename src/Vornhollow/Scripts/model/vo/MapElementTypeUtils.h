#pragma once

#include <string_view>

#include "Vornhollow/Scripts/model/vo/MapElementType.h"
#include "Vornhollow/Scripts/model/vo/ResourceType.h"

namespace Vornhollow {

/// Small questions about map element kinds.
class MapElementTypeUtils {
public:
    static bool IsResourceType(MapElementType mt);
    /// The kind of exactly that name (case-sensitive), UNDEFINED for any other text.
    static MapElementType GetMTypeByName(std::string_view name);
    static MapElementType GetMTypeForResource(ResourceType rt);
};

}  // namespace Vornhollow
