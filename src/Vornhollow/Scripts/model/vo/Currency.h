#pragma once

#include <boost/describe/enum.hpp>

namespace Vornhollow {

/// Gems (one global whole-number amount), cash (per city) and idle income per minute, which is never paid or charged.
enum class Currency { HARD = 0, SOFT = 1, IDLE = 2 };
BOOST_DESCRIBE_ENUM(Currency, HARD, SOFT, IDLE)

}  // namespace Vornhollow
