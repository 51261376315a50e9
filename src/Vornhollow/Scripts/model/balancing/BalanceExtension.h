#pragma once

#include <string_view>
#include <vector>

#include "Vornhollow/Scripts/model/vo/BuildingOperation.h"
#include "Vornhollow/Scripts/model/vo/ExtensionData.h"

namespace Vornhollow {

/// Cash prices of building extensions: by the building's size, operation and district level and the extension's own
/// multiplier; utility extensions cost twice as much.
class BalanceExtension {
public:
    float CalculateExtensionPrice(BuildingOperation bo, float volume, int districtLevel,
                                  std::string_view extensionShortName) const;
    /// The readable sum of the prices of every extension of the list, as when all are bought at once.
    float CalculateExtensionsPrice(BuildingOperation bo, float volume, int districtLevel,
                                   const std::vector<ExtensionData>& list) const;
};

}  // namespace Vornhollow
