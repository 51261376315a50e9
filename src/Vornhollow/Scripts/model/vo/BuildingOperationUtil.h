#pragma once

#include <array>
#include <string_view>

#include "Vornhollow/Scripts/model/vo/BuildingOperation.h"

namespace Vornhollow {

/// Sorts building operations into residents, service buildings (no rent, no apartments, an improvement level instead)
/// and single-apartment operations, and turns a stored operation name back into a value.
class BuildingOperationUtil {
public:
    /// Every operation except UNKNOWN, in value order.
    static const std::array<BuildingOperation, 17> Operations;

    static bool IsResidentsBuilding(BuildingOperation bo);
    static bool IsCommonBuilding(BuildingOperation bo);
    static bool IsSingleApartmentOperationBuilding(BuildingOperation bo);
    /// The operation of exactly that name (case-sensitive); UNKNOWN for any other text, "UNKNOWN" included.
    static BuildingOperation GetOperationByName(std::string_view name);
};

}  // namespace Vornhollow
