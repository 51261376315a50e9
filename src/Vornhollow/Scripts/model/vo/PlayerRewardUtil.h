#pragma once

#include <array>

#include "Vornhollow/Scripts/model/vo/PeopleType.h"
#include "Vornhollow/Scripts/model/vo/PlayerReward.h"
#include "Vornhollow/Scripts/model/vo/ResourceType.h"

namespace Vornhollow {

/// Which reward kinds are boosters of which sort.
class PlayerRewardUtil {
public:
    using enum PlayerReward;

    /// Every kind for which a city record keeps a BoosterData, in the order the records are appended.
    static constexpr std::array AllBoosters{
        DOUBLEINCOME,         BOOST_PRODUCTION_WATER, BOOST_PRODUCTION_GARGABE, BOOST_PRODUCTION_ELECTRICITY,
        KARMA_ZERO_CRIME,     KARMA_ZERO_HEALTH,      KARMA_ZERO_FIRE,          KARMA_GAME_SPEED,
        KARMA_HALF_BUILDTIME, KARMA_DOUBLE_PURCHASE,  CHF_OCCURANCIES,          DOUBLEQUESTREWARD,
        AD_HALF_BUILDTIME,    DOUBLE_CASH_BOOST,      KARMA_MINION_GARDENER,    KARMA_MINION_BUILDER};
    /// The kinds that have a stock and can be given, bought and used.
    static constexpr std::array KarmaBoosters{KARMA_ZERO_CRIME,      KARMA_ZERO_HEALTH,   KARMA_ZERO_FIRE,
                                              KARMA_DOUBLE_PURCHASE, KARMA_GAME_SPEED,    KARMA_HALF_BUILDTIME,
                                              KARMA_MINION_GARDENER, KARMA_MINION_BUILDER};
    static constexpr std::array ProductionBoosters{BOOST_PRODUCTION_WATER, BOOST_PRODUCTION_GARGABE,
                                                   BOOST_PRODUCTION_ELECTRICITY};
    static constexpr std::array MinionBoosters{KARMA_MINION_GARDENER, KARMA_MINION_BUILDER};

    static bool IsKarmaBooster(PlayerReward pr);
    /// The production booster of a utility; UNDEFINED for anything else.
    static PlayerReward GetRewardForResourceType(ResourceType rt);
    /// The booster that keeps a minion at work; UNDEFINED for anyone else.
    static PlayerReward GetRewardForPeopleType(PeopleType pt);
};

}  // namespace Vornhollow
