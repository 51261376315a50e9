/*
 * Translates map element kinds and extension names into utilities, and packs utilities into an
 * integer flag set. The two flag methods share one bit formula, so a flag set by one is found by
 * the other.
 */
#include "Vornhollow/Scripts/model/vo/ResourceTypeUtil.h"

#include "Vornhollow/Scripts/utils/ElementNameUtil.h"

namespace Vornhollow {
namespace {

// ELECTRICITY is 1, so its mask is 1 << 2 = 4; WATER gives 8 and GARBAGE 16. Changing the enum's
// numbers would change the meaning of existing flags.
int FlagBit(ResourceType rt) { return 1 << (static_cast<int>(rt) + 1); }

}  // namespace

ResourceType ResourceTypeUtil::GetResourceTypeByMapElementType(MapElementType mt) {
    switch (mt) {
        case MapElementType::RESOURCE_ELECTRICITY: return ResourceType::ELECTRICITY;
        case MapElementType::RESOURCE_WATER: return ResourceType::WATER;
        case MapElementType::RESOURCE_GARBAGE: return ResourceType::GARBAGE;
        default: return ResourceType::UNDEFINED;
    }
}

// The order matters only for a name that more than one of the checks accepts; the first match
// wins.
ResourceType ResourceTypeUtil::GetResourceTypeByExtension(std::string_view shortName) {
    if (ElementNameUtil::IsElectricityExtension(shortName)) return ResourceType::ELECTRICITY;
    if (ElementNameUtil::IsGarbageExtension(shortName)) return ResourceType::GARBAGE;
    if (ElementNameUtil::IsWaterExtension(shortName)) return ResourceType::WATER;
    return ResourceType::UNDEFINED;
}

bool ResourceTypeUtil::HasBuildingResourceFlag(int flags, ResourceType rt) { return (flags & FlagBit(rt)) != 0; }

// Returns the extended set and stores nothing, so the caller must keep the result: flags 4 with
// WATER give 12. A bit already set stays set.
int ResourceTypeUtil::GetBuildingResourceFlag(int flags, ResourceType rt) { return flags | FlagBit(rt); }

}  // namespace Vornhollow
