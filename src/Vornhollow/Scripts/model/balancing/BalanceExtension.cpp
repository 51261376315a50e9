/*
 * Prices one extension from the building's figures and the extension's multiplier, or sums such
 * prices over a list whose object names are first turned into short names.
 */
#include "Vornhollow/Scripts/model/balancing/BalanceExtension.h"

#include <cmath>

#include "Vornhollow/Scripts/model/balancing/BalanceMults.h"
#include "Vornhollow/Scripts/model/vo/ResourceTypeUtil.h"
#include "Vornhollow/Scripts/utils/ElementNameUtil.h"
#include "Vornhollow/Scripts/utils/MathUtil.h"

namespace Vornhollow {

float BalanceExtension::CalculateExtensionPrice(BuildingOperation bo, float volume, int districtLevel,
                                                std::string_view extensionShortName) const {
    const bool utility = ResourceTypeUtil::GetResourceTypeByExtension(extensionShortName) != ResourceType::UNDEFINED;
    const float utilityMult = utility ? 2.0f : 1.0f;
    // Volume 1000, a building multiplier of 4, an extension multiplier of 10 and no utility give
    // 10 * 4 * 10 = 400; district level 4 then doubles that to 800 below.
    const float size = volume / 100 * BalanceMults::GetBuildingMult(bo) * utilityMult *
                       BalanceMults::GetExtensionMult(extensionShortName);
    return MathUtil::ReadablePrice(std::trunc((static_cast<float>(districtLevel) * 0.25f + 1) * size));
}

float BalanceExtension::CalculateExtensionsPrice(BuildingOperation bo, float volume, int districtLevel,
                                                 const std::vector<ExtensionData>& list) const {
    float sum = 0;
    for (const ExtensionData& extension : list) {
        // A name that matches no known design is priced as it stands, which logs it and prices it with 1.
        const std::string_view name = extension.shortName;
        sum += CalculateExtensionPrice(bo, volume, districtLevel,
                                       ElementNameUtil::GetShortNameByFullObjectName(name).value_or(name));
    }
    // Each summand is already a readable price, and the sum is made readable once more, so it need
    // not equal the plain total of the single prices.
    return MathUtil::ReadablePrice(sum);
}

}  // namespace Vornhollow
