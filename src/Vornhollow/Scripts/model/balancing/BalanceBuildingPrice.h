#pragma once

#include "Vornhollow/Scripts/model/vo/BuildingOperation.h"
#include "Vornhollow/Scripts/model/vo/Currency.h"
#include "Vornhollow/Scripts/model/vo/CurrencyData.h"

namespace Vornhollow {

class BuildingData;

/// What a building costs in cash or gems, and what finishing its construction at once costs. The district's gem-price
/// factor raises cash prices by half of it (once above 2) and gem prices by all of it.
class BalanceBuildingPrice {
public:
    /// Bad inputs are logged and cost 0.
    float GetPriceForBuilding(BuildingOperation bo, float volume, int buildingFloors, int districtLevel,
                              float districtPriceMult, Currency currency) const;
    float GetPriceForBuilding(const BuildingData& data, float districtPriceMult, Currency currency) const;
    /// Gems by the quarter of the build time passed; nothing for a built building.
    CurrencyData GetToCompleteBuildingCosts(const BuildingData& data, float districtPriceMult) const;
    /// Expensive buildings cost fewer gems than their cash price says.
    static float GetPriceDiscount(float scPrice);
};

}  // namespace Vornhollow
