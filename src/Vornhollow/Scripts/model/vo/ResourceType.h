#pragma once

#include <boost/describe/enum.hpp>

namespace Vornhollow {

/// The three utilities of a city. Every loop over them runs electricity, water, garbage.
enum class ResourceType { UNDEFINED = 0, ELECTRICITY = 1, WATER = 2, GARBAGE = 3 };
BOOST_DESCRIBE_ENUM(ResourceType, UNDEFINED, ELECTRICITY, WATER, GARBAGE)

}  // namespace Vornhollow
