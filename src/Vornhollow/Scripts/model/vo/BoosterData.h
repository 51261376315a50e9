#pragma once

#include <optional>

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/model/vo/CurrencyData.h"
#include "Vornhollow/Scripts/model/vo/PlayerReward.h"

namespace Vornhollow {

/// One booster kind of a city: how many are owned and not used yet, and until when the running one lasts.
struct BoosterData {
    PlayerReward type = PlayerReward::UNDEFINED;
    int quantity = 0;
    /// Remaining time of old saves; turned into completeTimestamp at load and kept at 0 afterwards.
    int ticksLeft = 0;
    /// Unix second at which the running time ends.
    int completeTimestamp = 0;
    /// Set when time is added, cleared by the player tick once it ran out.
    bool isActive = false;

    /// Until completeTimestamp, never below 0.
    int SecLeft() const;
    int DurationSec() const { return GetKarmaBoosterTicks(type); }
    /// Seconds one booster of the kind runs; 0 for kinds that do not run.
    static int GetKarmaBoosterTicks(PlayerReward pr);
    std::optional<CurrencyData> Costs() const { return GetKarmaBoosterCosts(type); }
    /// The gem price of one booster; none for kinds that are not sold.
    static std::optional<CurrencyData> GetKarmaBoosterCosts(PlayerReward pr);
    bool HasCosts() const { return Costs().has_value(); }
};
BOOST_DESCRIBE_STRUCT(BoosterData, (), (type, quantity, ticksLeft, completeTimestamp, isActive))

}  // namespace Vornhollow
