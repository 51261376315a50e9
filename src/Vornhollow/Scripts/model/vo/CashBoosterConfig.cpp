/*
 * Multiplies the unit price by the count, so 3 boosters at 5 gems cost 15.
 */
#include "Vornhollow/Scripts/model/vo/CashBoosterConfig.h"

namespace Vornhollow {

std::optional<CurrencyData> CashBoosterConfig::GetPriceWithQuantity(int n) const {
    if (!price) return std::nullopt;
    return CurrencyData(price->type, price->value * static_cast<float>(n));
}

}  // namespace Vornhollow
