#pragma once

#include <boost/describe/enum.hpp>

namespace Vornhollow {

/// The aircraft a helipad sends up. Stored and compared as its number.
enum class HeliType { NEWS = 0, SERVICE = 1, ZEPPELIN = 2 };
BOOST_DESCRIBE_ENUM(HeliType, NEWS, SERVICE, ZEPPELIN)

}  // namespace Vornhollow
