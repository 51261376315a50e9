#pragma once

#include "Vornhollow/Scripts/model/vo/MapElementType.h"

namespace Vornhollow {

/// Cash prices of street elements, by kind and district level. A kind without a price is logged and costs 0.
class BalanceStreetElements {
public:
    float GetCostsToActivate(MapElementType t, int districtLevel, float priceMult) const;
};

}  // namespace Vornhollow
