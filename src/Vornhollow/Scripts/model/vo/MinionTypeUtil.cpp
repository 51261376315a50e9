/*
 * Maps a person to a minion and a minion to the street elements it builds. The PeopleType overload
 * chains both steps, so a person who is no minion becomes UNDEFINED and gets an empty list.
 */
#include "Vornhollow/Scripts/model/vo/MinionTypeUtil.h"

namespace Vornhollow {

std::vector<MapElementType> MinionTypeUtil::GetMapElementsForMinion(MinionType mt) {
    using enum MapElementType;
    // Without a default case, compilers can warn when a new minion has no list here.
    switch (mt) {
        case MinionType::BUILDER:
            return {BENCH,      SWING,       SPORTS,        FOUNTAIN, UMBRELLA,    BIKE_STAND,
                    STREETSIGN, STREETLIGHT, PARKING_METER, ARCH,     FIREHYDRANT, STANDALONE_BILLBOARD};
        case MinionType::GARDENER: return {TREE, VEGETATION};
        case MinionType::UNDEFINED: break;
    }
    return {};
}

std::vector<MapElementType> MinionTypeUtil::GetMapElementsForMinion(PeopleType pt) {
    return GetMapElementsForMinion(GetMinionTypeByPeopleType(pt));
}

MinionType MinionTypeUtil::GetMinionTypeByPeopleType(PeopleType pt) {
    switch (pt) {
        case PeopleType::MINION_BUILDER: return MinionType::BUILDER;
        case PeopleType::MINION_GARDENER: return MinionType::GARDENER;
        default: return MinionType::UNDEFINED;
    }
}

}  // namespace Vornhollow
