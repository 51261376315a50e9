#include "Vornhollow/Scripts/model/vo/MinionTypeUtil.h"

namespace Vornhollow {

std::vector<MapElementType> MinionTypeUtil::GetMapElementsForMinion(MinionType mt) {
    using enum MapElementType;
    switch (mt) {
        case MinionType::BUILDER:
            return {BENCH,      SWING,       SPORTS,        FOUNTAIN, UMBRELLA,    BIKE_STAND,
                    STREETSIGN, STREETLIGHT, PARKING_METER, ARCH,     FIREHYDRANT, STANDALONE_BILLBOARD};
        case MinionType::GARDENER: return {TREE, VEGETATION};
        case MinionType::UNDEFINED: break;
    }
    return {};
}

}  // namespace Vornhollow
