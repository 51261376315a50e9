#pragma once

#include <vector>

#include <boost/describe/class.hpp>

namespace Vornhollow {

/// The saved statues of one city: their places in the city's statue list, in the order they were unlocked.
struct StatueData {
    std::vector<int> unlockedStatueIndexes;
};
BOOST_DESCRIBE_STRUCT(StatueData, (), (unlockedStatueIndexes))

}  // namespace Vornhollow
