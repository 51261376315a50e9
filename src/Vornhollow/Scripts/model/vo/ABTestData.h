#pragma once

#include <boost/describe/class.hpp>

namespace Vornhollow {

/// The A/B groups of the player; -1 means not assigned yet.
struct ABTestData {
    int showChat = 1;
    int usePriceMults = 0;
    /// The idle-cash popup shows its gem-double row only in group 1.
    int highDoubleIncomeWithVids = -1;
    int maxPeople = -1;
};
BOOST_DESCRIBE_STRUCT(ABTestData, (), (showChat, usePriceMults, highDoubleIncomeWithVids, maxPeople))

}  // namespace Vornhollow
