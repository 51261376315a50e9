#pragma once

#include <boost/describe/enum.hpp>

namespace Vornhollow {

/// The four playable cities. Indexes are saved and used as plain ints; -1 in a load request means the current city.
enum class CityIndex {
    UNDEFINED = -1,
    FIRSTCITY = 0,
    DECOPOLIS = 1,
    CHINATOWN = 2,
    RIVERSIDE = 3,
    // The range of playable indexes; aliases, so left out of the described names.
    LOWEST_INDEX = 0,
    HIGHEST_INDEX = 3,
};
BOOST_DESCRIBE_ENUM(CityIndex, FIRSTCITY, DECOPOLIS, CHINATOWN, RIVERSIDE)

}  // namespace Vornhollow
