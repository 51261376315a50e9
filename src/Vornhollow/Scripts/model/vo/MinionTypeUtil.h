#pragma once

#include <vector>

#include "Vornhollow/Scripts/model/vo/MapElementType.h"
#include "Vornhollow/Scripts/model/vo/MinionType.h"

namespace Vornhollow {

/// What each minion builds.
class MinionTypeUtil {
public:
    /// The street element types the minion builds, in the order it looks for them; empty for none.
    static std::vector<MapElementType> GetMapElementsForMinion(MinionType mt);
    // TODO(PeopleType): GetMinionTypeByPeopleType(pt) (MINION_BUILDER gives BUILDER, MINION_GARDENER GARDENER, else
    // UNDEFINED) and GetMapElementsForMinion(pt) through it
};

}  // namespace Vornhollow
