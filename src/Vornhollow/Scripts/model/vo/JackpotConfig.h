#pragma once

#include <boost/describe/class.hpp>

namespace Vornhollow {

/// Settings of the jackpot: its gem reward and who is asked, and when.
struct JackpotConfig {
    int rewardHc = 10;
    int inventoryHcLimit = 20;
    bool onlyNonSpender = false;
    int maxVideosWatched = 1;
    int askAfterSessions = 5;
};
BOOST_DESCRIBE_STRUCT(JackpotConfig, (),
                      (rewardHc, inventoryHcLimit, onlyNonSpender, maxVideosWatched, askAfterSessions))

}  // namespace Vornhollow
