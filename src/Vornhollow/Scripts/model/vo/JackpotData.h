#pragma once

#include <boost/describe/class.hpp>

namespace Vornhollow {

/// How often the player was offered the jackpot and took it, and after how many sessions to ask again.
struct JackpotData {
    int totalRequested = 0;
    int totalClaimed = 0;
    int askAfterSessions = 0;
};
BOOST_DESCRIBE_STRUCT(JackpotData, (), (totalRequested, totalClaimed, askAfterSessions))

}  // namespace Vornhollow
