#pragma once

#include <boost/describe/class.hpp>

namespace Vornhollow {

/// One open incident of a city service on a residential building. It ends by itself when its ticks run out; the
/// story text shown for it is picked by `textId`.
struct CHFOccurrence {
    /// Unique within the city; the first incident gets 1.
    int uid = 0;
    int ticksLeft = 0;
    int buildingUid = 0;
    /// 0 to 27.
    int textId = 0;
};
BOOST_DESCRIBE_STRUCT(CHFOccurrence, (), (uid, ticksLeft, buildingUid, textId))

}  // namespace Vornhollow
