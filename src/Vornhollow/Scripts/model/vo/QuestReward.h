#pragma once

#include <boost/describe/class.hpp>

namespace Vornhollow {

/// What finishing a quest pays: karma, gems and cash. `doubleReward` lets the completed popup offer a video that
/// pays it once more.
struct QuestReward {
    int karma = 0;
    float hc = 0;
    float sc = 0;
    bool doubleReward = true;

    bool IsEmpty() const { return karma <= 0 && hc <= 0 && sc <= 0; }
};
BOOST_DESCRIBE_STRUCT(QuestReward, (), (karma, hc, sc, doubleReward))

}  // namespace Vornhollow
