#pragma once

#include <boost/describe/enum.hpp>

namespace Vornhollow {

/// What a building does for its inhabitants, as the needs rows show it.
enum class NeedsType { HOUSING = 0, SECURITY = 1, WORK = 2, COMFORT = 3, ENJOY = 4, TRANSPORTATION = 5, UNKNOWN = 6 };
BOOST_DESCRIBE_ENUM(NeedsType, HOUSING, SECURITY, WORK, COMFORT, ENJOY, TRANSPORTATION, UNKNOWN)

}  // namespace Vornhollow
