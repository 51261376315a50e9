#pragma once

#include <vector>

#include "Vornhollow/Scripts/model/vo/MapElementType.h"
#include "Vornhollow/Scripts/model/vo/MinionType.h"
#include "Vornhollow/Scripts/model/vo/PeopleType.h"

namespace Vornhollow {

/// What each minion builds.
class MinionTypeUtil {
public:
    /// The street element types the minion builds, in the order it looks for them; empty for none.
    static std::vector<MapElementType> GetMapElementsForMinion(MinionType mt);
    static std::vector<MapElementType> GetMapElementsForMinion(PeopleType pt);
    /// The minion a person is; UNDEFINED for anyone else.
    static MinionType GetMinionTypeByPeopleType(PeopleType pt);
};

}  // namespace Vornhollow
