#pragma once

#include <boost/describe/class.hpp>

namespace Vornhollow {

/// Two Unix-second stamps and the questions asked of the time between them and of the time left until the end.
struct TimeRange {
    int fromTimestamp = 0;
    int toTimestamp = 0;

    TimeRange() = default;
    /// Keeps both values even when `to` lies before `from`, but says so in the log.
    TimeRange(int fromTimestamp, int toTimestamp);

    /// From `fromTimestamp` until now; a start in the future gives the empty range now..now.
    static TimeRange FromPastUntilNow(int fromTimestamp);
    /// From now until `addSec` later; a negative `addSec` counts as 0.
    static TimeRange FromNowAddSec(int addSec);

    int SecondsPassed() const;
    float MinutesPassed() const;
    float HoursPassed() const;
    float DaysPassed() const;
    /// Until the end, never negative.
    int SecondsLeft() const;
    /// The share of the range that lies before now, in whole percent from 0 to 100: a time bar fills with
    /// PercentCompleted() / 100. An empty range counts as complete.
    int PercentCompleted() const;

    /// Cuts the range at its end so that it is at most `maxSeconds` long.
    TimeRange& SetMaxRange(int maxSeconds);
    /// Cuts the range at its end to a whole number of `seconds`.
    TimeRange& RoundTo(int seconds);
};
BOOST_DESCRIBE_STRUCT(TimeRange, (), (fromTimestamp, toTimestamp))

}  // namespace Vornhollow
