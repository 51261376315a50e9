#pragma once

#include <vector>

#include <boost/describe/class.hpp>

namespace Vornhollow {

/// The saved street elements of a city: the uids of those built, in the order they were first recorded.
struct StreetElementDataContainer {
    std::vector<int> activatedElementUids;
};
BOOST_DESCRIBE_STRUCT(StreetElementDataContainer, (), (activatedElementUids))

}  // namespace Vornhollow
