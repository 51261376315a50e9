#pragma once

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/utils/TimeRange.h"

namespace Vornhollow {

struct CashBoosterConfig;

/// A city's state of one cash booster kind: how many it holds in stock, not yet activated, and the span of the last
/// activation. The kind runs while the clock lies between the two stamps, both included.
struct CashBoosterData {
    /// The kind's row of the booster table; linked again at every load, never saved.
    const CashBoosterConfig* config = nullptr;
    int id = 0;
    /// Unix seconds at which the running time ends; 0 when never activated.
    int completedTimestamp = 0;
    /// Unix seconds of the last activation; 0 when never activated.
    int startTimestamp = 0;
    int quantity = 0;

    TimeRange GetTimeRange() const { return TimeRange(startTimestamp, completedTimestamp); }
    bool IsRunningAt(int t) const { return startTimestamp <= t && t <= completedTimestamp; }
    /// Covers the whole stretch from `a` to `b`.
    bool Covers(int a, int b) const { return startTimestamp <= a && completedTimestamp >= b; }
};
BOOST_DESCRIBE_STRUCT(CashBoosterData, (), (id, completedTimestamp, startTimestamp, quantity))

}  // namespace Vornhollow
