#pragma once

#include <optional>

#include "Vornhollow/Scripts/model/vo/CurrencyData.h"

namespace Vornhollow {

class BuildingData;

/// Cash prices of the next rent, apartments and improvement level, all from the building's own cash price.
class BalanceLevelUp {
public:
    float GetRentLevelupCosts(const BuildingData& data, float priceForBuilding) const;
    float GetApartmentsLevelupCosts(const BuildingData& data, float priceForBuilding) const;
    /// Only service buildings have improvement levels; for any other the answer is none, and it is logged.
    std::optional<CurrencyData> GetImprovementLevelupCosts(const BuildingData& data, float priceForBuilding) const;
};

}  // namespace Vornhollow
