#pragma once

#include <boost/describe/enum.hpp>

namespace Vornhollow {

/// What a map marker stands for. The game only ever creates BUILDING, STREET_ELEMENT and DISTRICT markers; the other
/// values keep their numbers because the tap targets of the markers carry them as ints.
enum class MarkerType {
    NONE = 0,
    CAN_BUILD = 1,
    SMALL_TREE = 2,
    SOLD = 3,
    STREET_UTILS = 4,
    BUILDING = 5,
    STREET_ELEMENT = 6,
    DISTRICT = 7,
};
BOOST_DESCRIBE_ENUM(MarkerType, NONE, CAN_BUILD, SMALL_TREE, SOLD, STREET_UTILS, BUILDING, STREET_ELEMENT, DISTRICT)

}  // namespace Vornhollow
