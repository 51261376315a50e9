#pragma once

#include <boost/describe/enum.hpp>

namespace Vornhollow {

/// The two sizes of donation an inhabitant asks for.
enum class DonationType { SMALL = 0, BIG = 1 };
BOOST_DESCRIBE_ENUM(DonationType, SMALL, BIG)

}  // namespace Vornhollow
