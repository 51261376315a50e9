#pragma once

#include <boost/describe/enum.hpp>

namespace Vornhollow {

/// The city services whose problem values the departments hold down: crime, health and fire. UNKNOWN is no service.
enum class CHFType { CRIME = 0, HEALTH = 1, FIREEMERGENCY = 2, UNKNOWN = 3 };
BOOST_DESCRIBE_ENUM(CHFType, CRIME, HEALTH, FIREEMERGENCY, UNKNOWN)

}  // namespace Vornhollow
