/*
 * Tests ranges between two timestamps in seconds, and the conversions between seconds, hours and
 * days. The fixture sets the clock to a fixed second, so lengths, remaining time and progress have
 * exact results, and a test moves time by setting the clock again. Bad input does not throw but is
 * reported as an error, which a log capture collects for comparison.
 */
#include <gtest/gtest.h>

#include "Vornhollow/LogCapture.h"
#include "Vornhollow/Scripts/utils/TimeRange.h"
#include "Vornhollow/Scripts/utils/TimeUtil.h"
#include "engine/core/Time.h"

namespace Vornhollow {
namespace {

constexpr int kNow = 1700000000;

class TimeRangeTest : public testing::Test {
protected:
    void SetUp() override { SetNow(kNow); }
    void TearDown() override { mw::Time::Reset(); }

    // Most of a second past the stamp, which the clock of stamps cuts off.
    void SetNow(int seconds) {
        now = seconds;
        // A clock that rounded instead of cutting would be one second ahead and fail almost every
        // expectation here.
        mw::Time::Reset(seconds + 0.999);
    }

    int now = kNow;
    LogCapture log;
};

TEST_F(TimeRangeTest, CurrentSecondCutsTheFractionOff) {
    EXPECT_EQ(TimeUtil::CurrentSec(), kNow);
    // The stamp is widened before the multiplication, since 1.7 billion times 1000 does not fit an
    // int.
    EXPECT_EQ(TimeUtil::CurrentMs(), std::int64_t{kNow} * 1000 + 999);
}

TEST_F(TimeRangeTest, FromPastUntilNowRefusesAStartInTheFuture) {
    const TimeRange past = TimeRange::FromPastUntilNow(kNow - 90);
    EXPECT_EQ(past.SecondsPassed(), 90);
    EXPECT_EQ(past.MinutesPassed(), 1.5f);
    EXPECT_TRUE(log.errors.empty());

    // A start ten seconds ahead is replaced by the current second, which leaves an empty range and
    // one error.
    const TimeRange future = TimeRange::FromPastUntilNow(kNow + 10);
    EXPECT_EQ(future.fromTimestamp, kNow);
    EXPECT_EQ(future.SecondsPassed(), 0);
    EXPECT_EQ(log.errors, (std::vector<std::string>{
                              "TimeRange FromNowUntil invalid fromTimestamp passed=1700000010, current 1700000000"}));
}

TEST_F(TimeRangeTest, FromNowAddSecTakesANegativeLengthAsNone) {
    EXPECT_EQ(TimeRange::FromNowAddSec(600).SecondsLeft(), 600);
    const TimeRange none = TimeRange::FromNowAddSec(-5);
    EXPECT_EQ(none.SecondsLeft(), 0);
    EXPECT_EQ(log.errors, (std::vector<std::string>{"TimeRange FromNowAddSec invalid addSec passed = -5"}));
}

TEST_F(TimeRangeTest, ReversedStampsAreKeptAndReported) {
    // The constructor only reports the wrong order and changes neither stamp, so the length is 100
    // - 200 = -100.
    const TimeRange reversed(200, 100);
    EXPECT_EQ(reversed.SecondsPassed(), -100);
    EXPECT_EQ(log.errors, (std::vector<std::string>{"Invalid timestamps passed 200/100"}));
}

TEST_F(TimeRangeTest, SecondsLeftIsNeverNegative) {
    const TimeRange range = TimeRange::FromNowAddSec(30);
    // The range ended 70 seconds ago by now, and the result is held at 0 instead of -70.
    SetNow(now + 100);
    EXPECT_EQ(range.SecondsLeft(), 0);
}

TEST_F(TimeRangeTest, SetMaxRangeCutsOnlyLongerRanges) {
    TimeRange longer(1000, 8200);
    // The range is 7200 seconds long, so its end moves back to 1000 + 3600. The shorter one keeps
    // its end.
    EXPECT_EQ(longer.SetMaxRange(3600).toTimestamp, 4600);
    TimeRange shorter(1000, 1100);
    EXPECT_EQ(shorter.SetMaxRange(3600).toTimestamp, 1100);
}

TEST_F(TimeRangeTest, RoundToKeepsWholeSteps) {
    TimeRange range(1000, 1250);
    // 250 seconds hold four whole steps of 60, so the end becomes 1000 + 240. A step of 0 changes
    // nothing.
    EXPECT_EQ(range.RoundTo(60).toTimestamp, 1240);
    EXPECT_EQ(range.RoundTo(0).toTimestamp, 1240);
}

TEST_F(TimeRangeTest, PercentCompletedFollowsTheClock) {
    const TimeRange range(kNow, kNow + 200);
    EXPECT_EQ(range.PercentCompleted(), 0);
    SetNow(now + 50);
    EXPECT_EQ(range.PercentCompleted(), 25);
    // Now 550 seconds after the start of a range of 200, so the value is capped at 100.
    SetNow(now + 500);
    EXPECT_EQ(range.PercentCompleted(), 100);
    // A range without length counts as finished, which also avoids a division by zero.
    EXPECT_EQ(TimeRange(kNow, kNow).PercentCompleted(), 100);
}

TEST_F(TimeRangeTest, ConversionsOfSeconds) {
    EXPECT_EQ(TimeUtil::SecsToHours(5400), 1.5f);
    EXPECT_EQ(TimeUtil::SecsToDays(TimeUtil::SEC_48h), 2);
    // 1.9999 hours are 7199.64 seconds, and the fraction is cut off.
    EXPECT_EQ(TimeUtil::HoursToSecs(1.9999f), 7199);
    EXPECT_EQ(TimeUtil::SecondsElapsed(kNow + 30), 30);
    // The real distance is about 4.29 billion, too much for an int, so it stops at the largest
    // value instead of wrapping round.
    EXPECT_EQ(TimeUtil::SecondsElapsed(INT32_MIN, INT32_MAX), INT32_MAX);
}

}  // namespace
}  // namespace Vornhollow
