#pragma once

#include <optional>

#include "Vornhollow/Scripts/model/vo/CurrencyData.h"

namespace Vornhollow {

/// One kind of cash booster: what it costs, how long one runs and how much it multiplies the city's cash income.
/// The kinds are a built-in table of the booster model and are never saved.
struct CashBoosterConfig {
    int id = 0;
    /// The gem price of one booster; none for kinds that are not sold.
    std::optional<CurrencyData> price;
    int durationSec = 60;
    int multiplier = 4;
    /// A kind that the random booster can draw.
    bool randomGenerate = false;
    /// A kind that is only given away, never sold or drawn.
    bool hidden = false;

    /// The price of `n` boosters in the price's currency; none when the kind is not sold.
    std::optional<CurrencyData> GetPriceWithQuantity(int n) const;
};

}  // namespace Vornhollow
