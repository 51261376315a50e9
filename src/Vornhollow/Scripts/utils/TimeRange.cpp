/*
 * Builds, measures and trims ranges between two stamps. The length queries use the stored stamps
 * alone, whereas SecondsLeft and PercentCompleted read the clock at each call, so their answers
 * move while the range stays the same. SetMaxRange and RoundTo change only the end and return the
 * range itself for chaining.
 */
#include "Vornhollow/Scripts/utils/TimeRange.h"

#include <algorithm>
#include <cstdint>

#include "Vornhollow/Scripts/utils/TimeUtil.h"
#include "engine/core/Log.h"

namespace Vornhollow {
namespace {

// Ranges may come from old or tampered saves, so differences are taken in 64 bits and held inside an int.
int Clamped(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX)); }

}  // namespace

TimeRange::TimeRange(int fromTimestamp, int toTimestamp) : fromTimestamp(fromTimestamp), toTimestamp(toTimestamp) {
    if (toTimestamp < fromTimestamp) mw::Log::Error("Invalid timestamps passed {}/{}", fromTimestamp, toTimestamp);
}

TimeRange TimeRange::FromPastUntilNow(int fromTimestamp) {
    // Read once, so that the check and the returned end use the same second.
    const int now = TimeUtil::CurrentSec();
    if (fromTimestamp <= now) return {fromTimestamp, now};
    mw::Log::Error("TimeRange FromNowUntil invalid fromTimestamp passed={}, current {}", fromTimestamp, now);
    return {now, now};
}

TimeRange TimeRange::FromNowAddSec(int addSec) {
    if (addSec < 0) {
        mw::Log::Error("TimeRange FromNowAddSec invalid addSec passed = {}", addSec);
        addSec = 0;
    }
    const int now = TimeUtil::CurrentSec();
    // Near the top of the int range the end stops at INT32_MAX instead of wrapping to a negative
    // stamp.
    return {now, Clamped(std::int64_t{now} + addSec)};
}

// Negative for a range that runs backwards; the minute, hour and day forms derive from this value
// and share its sign and limits.
int TimeRange::SecondsPassed() const { return Clamped(std::int64_t{toTimestamp} - fromTimestamp); }
float TimeRange::MinutesPassed() const { return static_cast<float>(SecondsPassed()) / 60; }
float TimeRange::HoursPassed() const { return static_cast<float>(SecondsPassed()) / 3600; }
float TimeRange::DaysPassed() const { return static_cast<float>(SecondsPassed()) / 86400; }

int TimeRange::SecondsLeft() const {
    return Clamped(std::max<std::int64_t>(0, std::int64_t{toTimestamp} - TimeUtil::CurrentSec()));
}

int TimeRange::PercentCompleted() const {
    const std::int64_t length = std::int64_t{toTimestamp} - fromTimestamp;
    // Catches backwards ranges as well, and keeps the division below from dividing by zero.
    if (length <= 0) return 100;
    const std::int64_t passed =
        std::clamp<std::int64_t>(TimeUtil::CurrentSec() - std::int64_t{fromTimestamp}, 0, length);
    // Multiplying first keeps the precision: 50 seconds into a range of 200 gives 5000 / 200 = 25.
    // The division rounds down, so 199 of 200 is still 99.
    return static_cast<int>(passed * 100 / length);
}

TimeRange& TimeRange::SetMaxRange(int maxSeconds) {
    if (std::int64_t{toTimestamp} - fromTimestamp > maxSeconds)
        toTimestamp = Clamped(std::int64_t{fromTimestamp} + maxSeconds);
    return *this;
}

TimeRange& TimeRange::RoundTo(int seconds) {
    if (seconds <= 0) return *this;
    // The division drops the remainder: a range of 130 seconds with a step of 60 has 2 whole steps
    // and ends 120 seconds after its start.
    const std::int64_t whole = (std::int64_t{toTimestamp} - fromTimestamp) / seconds;
    toTimestamp = Clamped(fromTimestamp + whole * seconds);
    return *this;
}

}  // namespace Vornhollow
