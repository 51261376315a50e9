/*
 * Answers how long a booster still runs, how long one of its kind lasts and what it costs. The
 * remaining time is derived from the stored end time and the clock at every call, so nothing has
 * to count down; durations and prices are fixed tables by reward kind.
 */
#include "Vornhollow/Scripts/model/vo/BoosterData.h"

#include <algorithm>
#include <cstdint>

#include "Vornhollow/Scripts/utils/TimeUtil.h"

namespace Vornhollow {

using enum PlayerReward;

int BoosterData::SecLeft() const {
    // The end time is widened to 64 bits before the subtraction so that it cannot overflow an int.
    // An end at 1000 gives 60 at second 940 and 0 at second 1010.
    return static_cast<int>(std::max<std::int64_t>(0, std::int64_t{completeTimestamp} - TimeUtil::CurrentSec()));
}

int BoosterData::GetKarmaBoosterTicks(PlayerReward pr) {
    switch (pr) {
        case KARMA_ZERO_CRIME:
        case KARMA_ZERO_HEALTH:
        case KARMA_ZERO_FIRE: return 600;
        case KARMA_GAME_SPEED:
        case KARMA_HALF_BUILDTIME: return 180;
        case KARMA_DOUBLE_PURCHASE: return 3600;
        case KARMA_MINION_GARDENER:
        case KARMA_MINION_BUILDER: return 10800;
        default: return 0;
    }
}

// KARMA_DOUBLE_PURCHASE has a duration but no price here, so it falls to the default and HasCosts
// is false for it.
std::optional<CurrencyData> BoosterData::GetKarmaBoosterCosts(PlayerReward pr) {
    switch (pr) {
        case KARMA_ZERO_CRIME:
        case KARMA_ZERO_HEALTH:
        case KARMA_ZERO_FIRE: return CurrencyData::HC(1);
        case KARMA_GAME_SPEED: return CurrencyData::HC(2);
        case KARMA_HALF_BUILDTIME: return CurrencyData::HC(10);
        case KARMA_MINION_GARDENER:
        case KARMA_MINION_BUILDER: return CurrencyData::HC(5);
        default: return std::nullopt;
    }
}

}  // namespace Vornhollow
