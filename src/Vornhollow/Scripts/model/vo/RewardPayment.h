#pragma once

#include <string>

#include "Vornhollow/Scripts/model/vo/CurrencyData.h"

namespace Vornhollow {

/// A reward the player collected, as it went into the purse.
struct RewardPayment {
    /// The screen that offered it: "district", "statue", "quest", "city end" or "idle cash"; a video's reward carries
    /// the video's name, such as "Video Santa".
    std::string kind;
    /// Names the one reward it was, such as "city 0 district 14", which no other payment may name; empty for pay that
    /// comes again and again, such as the cash earned while away.
    std::string source;
    CurrencyData reward;
    /// The purse of that currency around the payment.
    float before = 0;
    float after = 0;
};

}  // namespace Vornhollow
