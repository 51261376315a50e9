#pragma once

#include <algorithm>
#include <string>

#include <boost/describe/class.hpp>

namespace Vornhollow {

/// The history of one quest in a city: when it last ended, either way, and how often it was finished.
struct QuestCompletedData {
    std::string questName;
    int lastCompletedTimestamp = 0;
    int lastTimeoutTimestamp = 0;
    int countCompleted = 0;

    int LastTimestamp() const { return std::max(lastCompletedTimestamp, lastTimeoutTimestamp); }
};
BOOST_DESCRIBE_STRUCT(QuestCompletedData, (), (questName, lastCompletedTimestamp, lastTimeoutTimestamp, countCompleted))

}  // namespace Vornhollow
