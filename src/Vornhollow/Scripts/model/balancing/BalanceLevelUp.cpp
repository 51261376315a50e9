/*
 * Scales the building's cash price by the current rent or apartments level, or by the next
 * improvement level. Rent and apartments prices also take the extension multiplier and are cut to
 * whole thousands, so an amount under 1000 becomes 0 before ReadablePrice.
 */
#include "Vornhollow/Scripts/model/balancing/BalanceLevelUp.h"

#include <cmath>

#include "Vornhollow/Scripts/model/vo/BuildingData.h"
#include "Vornhollow/Scripts/utils/MathUtil.h"
#include "engine/core/Log.h"

namespace Vornhollow {
namespace {

// Level prices come in whole thousands before they are made readable.
float WholeThousands(float price) { return MathUtil::ReadablePrice(1000 * std::floor(price / 1000)); }

}  // namespace

float BalanceLevelUp::GetRentLevelupCosts(const BuildingData& data, float priceForBuilding) const {
    const auto r = static_cast<float>(data.GetRentLevel());
    // That is 0.75 times the price per current level: a price of 100000 at level 2 gives 150000
    // with an extension multiplier of 1.
    return WholeThousands(data.GetExtensionMult() * (priceForBuilding * 0.5f * (r + r * 0.5f)));
}

float BalanceLevelUp::GetApartmentsLevelupCosts(const BuildingData& data, float priceForBuilding) const {
    const auto a = static_cast<float>(data.GetApartmentsLevel());
    // Steeper than rent, at 0.875 per level: the same building pays 175000.
    return WholeThousands(data.GetExtensionMult() * ((a + a * 0.75f) * (priceForBuilding * 0.5f)));
}

std::optional<CurrencyData> BalanceLevelUp::GetImprovementLevelupCosts(const BuildingData& data,
                                                                       float priceForBuilding) const {
    if (!data.IsCommonBuilding()) {
        mw::Log::Error("only common building have improvementLevel (more policemen for example)");
        return std::nullopt;
    }
    float costCuts = 0;
    for (const ExtensionData& extension : data.extensionsData) {
        // Cuts are fractions that add up: two of 0.1 leave 0.8 of the price.
        if (extension.decCostsPercent > 0) costCuts += extension.decCostsPercent;
    }
    // The level being bought, so a building at level 0 pays for 1 rather than nothing.
    const auto level = static_cast<float>(data.commonBuildingImprovedLevel + 1);
    return CurrencyData(Currency::SOFT,
                        MathUtil::ReadablePrice(priceForBuilding / 1.5f * level * level * (1 - costCuts)));
}

}  // namespace Vornhollow
