/*
 * Sorts reward kinds into booster groups and maps utilities and minion types to the booster that
 * serves them, using fixed lists and switches without any state.
 */
#include "Vornhollow/Scripts/model/vo/PlayerRewardUtil.h"

#include <algorithm>

namespace Vornhollow {

// The two minion boosters are in this list as well, so they count as karma boosters; the
// production boosters do not.
bool PlayerRewardUtil::IsKarmaBooster(PlayerReward pr) {
    return std::ranges::find(KarmaBoosters, pr) != KarmaBoosters.end();
}

// The unqualified names are PlayerReward values, so the UNDEFINED returned here is not the one of
// ResourceType.
PlayerReward PlayerRewardUtil::GetRewardForResourceType(ResourceType rt) {
    switch (rt) {
        case ResourceType::ELECTRICITY: return BOOST_PRODUCTION_ELECTRICITY;
        case ResourceType::WATER: return BOOST_PRODUCTION_WATER;
        case ResourceType::GARBAGE: return BOOST_PRODUCTION_GARGABE;
        default: return UNDEFINED;
    }
}

PlayerReward PlayerRewardUtil::GetRewardForPeopleType(PeopleType pt) {
    switch (pt) {
        case PeopleType::MINION_BUILDER: return KARMA_MINION_BUILDER;
        case PeopleType::MINION_GARDENER: return KARMA_MINION_GARDENER;
        default: return UNDEFINED;
    }
}

}  // namespace Vornhollow
