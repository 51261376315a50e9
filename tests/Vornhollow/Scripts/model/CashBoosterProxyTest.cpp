/*
 * Tests the cash booster model through its shared instance: loading and saving, activation, the
 * multiplier in force, the cash paid over a time range, the steps of the video booster and the
 * random draw. The fixture sets the clock to kNow and loads a new, empty state before a test runs.
 * Tests then either go through the add and apply calls, which obey stock and raise events, or
 * write the two timestamps directly, so that the expected ends and sums are plain offsets from
 * kNow. Where time has to pass, the clock is set again by hand.
 */
#include <map>
#include <string>
#include <vector>

#include "Vornhollow/SaveStoreFixture.h"
#include "Vornhollow/Scripts/model/CashBoosterProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Vornhollow {
namespace {

constexpr int kNow = 1'700'000'000;
constexpr int kHour = 3600;

class CashBoosterProxyTest : public SaveStoreTest {
protected:
    // The instance outlives a test, so listeners and the dirty flag left by the previous one are
    // cleared here. The flag is cleared before ReadData, so that a test sees whatever the load
    // itself sets. Passing std::nullopt means that there is no file, which is the case that brings
    // the gift.
    CashBoosterProxyTest() {
        mw::Time::Reset(kNow);
        boosters.RemoveAllEvents();
        boosters.dirty = false;
        boosters.ReadData(0, std::nullopt);
    }
    // Starts kind `id` running from `from` to `to`, outside the stock rules.
    void Run(int id, int from, int to) {
        // The id has to be a known kind, because GetDataById gives null for others. Stock, the
        // applied total and events stay untouched.
        auto* data = boosters.GetDataById(id);
        data->startTimestamp = from;
        data->completedTimestamp = to;
    }

    CashBoosterProxy& boosters = CashBoosterProxy::instance();
};

TEST_F(CashBoosterProxyTest, ANewFileHoldsEveryKindInTableOrderAndTheGiftAndSavesInItsOwnFormat) {
    std::vector<int> ids;
    for (const auto& data : boosters.GetCashBoosters()) ids.push_back(data.id);
    // There is no kind 2, so the table holds 15 kinds although the ids run to 16.
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(boosters.GetTotalCashBoostersInInventory(), 1);
    EXPECT_EQ(boosters.GetDataById(16)->quantity, 1);
    EXPECT_EQ(boosters.GetTotalBoostersApplied(), 0);
    // The gift is handed out during the load, so a new state has to be written even if the player
    // does nothing.
    EXPECT_TRUE(boosters.dirty);

    boosters.SaveDataImmediately();
    EXPECT_FALSE(boosters.dirty);
    const std::string text = File("CashBoosterProxy2");
    // 131 is the length of the expected text: the three header fields and the whole first record
    // with its trailing comma. It pins the field names and their order, on which reading older
    // saves depends.
    EXPECT_EQ(text.substr(0, 131),
              R"({"freeBoosterReceivedTimestamp":0,"totalBoostersApplied":0,"list":[{"id":1,"completedTimestamp":0,)"
              R"("startTimestamp":0,"quantity":0},)");

    boosters.ReadData(0);  // an existing file: no second gift, nothing to write
    EXPECT_EQ(boosters.GetDataById(16)->quantity, 1);
    EXPECT_FALSE(boosters.dirty);
    boosters.ReadData(2);
    EXPECT_EQ(boosters.SAVE_FILE(), "2_CashBoosterProxy2");
    EXPECT_EQ(boosters.GetDataById(16)->quantity, 1);  // every city gets its own gift
}

TEST_F(CashBoosterProxyTest, LoadingDropsUnknownKindsAddsMissingOnesAndSurvivesADamagedFile) {
    // Kind 99 is dropped and kind 4 keeps its place at the front. The 14 other kinds are appended
    // in table order, which makes 15 with 16 last. Kind 16 arrives with quantity 0, since the gift
    // belongs to a new file.
    boosters.ReadData(0, R"({"totalBoostersApplied":4,"list":[{"id":99,"quantity":3},{"id":4,"quantity":2}]})");
    const auto& list = boosters.GetCashBoosters();
    ASSERT_EQ(list.size(), 15u);
    EXPECT_EQ(list.front().id, 4);
    EXPECT_EQ(list.front().quantity, 2);
    EXPECT_EQ(list.back().id, 16);
    EXPECT_EQ(boosters.GetDataById(99), nullptr);
    EXPECT_EQ(boosters.GetDataById(16)->quantity, 0);
    EXPECT_EQ(boosters.GetTotalBoostersApplied(), 4);
    EXPECT_TRUE(boosters.dirty);
    // The config link is not part of the saved record, so loading has to set it again for kept and
    // appended kinds alike.
    for (const auto& data : list) EXPECT_EQ(data.config, boosters.GetConfigById(data.id));

    boosters.dirty = false;
    boosters.ReadData(0, "{not json");
    EXPECT_EQ(boosters.GetCashBoosters().size(), 15u);
    EXPECT_EQ(boosters.GetTotalCashBoostersInInventory(), 0);  // no gift for a damaged file
    EXPECT_TRUE(boosters.dirty);
}

TEST_F(CashBoosterProxyTest, ActivatingExtendsARunningKindAndCountsOneActivationPerCall) {
    boosters.AddCashBooster(3, 3);
    // The kind has 1000 seconds left when three more units are applied.
    Run(3, kNow - 100, kNow + 1000);
    std::vector<std::string> events;
    // Both listeners write into one list, so that the order of the two events can be checked as
    // well. The quantity event carries the stock after the deduction, and three units taken in one
    // call raise it once.
    boosters.StartListening(CashBoosterProxy::EVENT_QUANTITY_CHANGED, [&](const EventData& d) {
        events.push_back("quantity " + std::to_string(d.Get<CashBoosterData>().quantity));
    });
    boosters.StartListening(CashBoosterProxy::EVENT_BOOSTER_APPLIED,
                            [&](const EventData&) { events.push_back("applied"); });

    boosters.ApplyCashBooster(3, 3);
    const auto* data = boosters.GetDataById(3);
    // The three hours are added to the running end and not to the present time: kNow + 1000 +
    // 10800. The start moves to now all the same.
    EXPECT_EQ(data->completedTimestamp, kNow + 1000 + 3 * kHour);
    EXPECT_EQ(data->startTimestamp, kNow);
    EXPECT_EQ(data->quantity, 0);
    EXPECT_EQ(boosters.GetTotalBoostersApplied(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"quantity 0", "applied"}));

    boosters.AddCashBooster(4, 1);
    Run(4, kNow - 9000, kNow - 5000);  // expired: starts again now
    boosters.ApplyCashBooster(4, 1);
    EXPECT_EQ(boosters.GetDataById(4)->completedTimestamp, kNow + kHour);
}

TEST_F(CashBoosterProxyTest, RefusedActivationsLogAndChangeNothing) {
    boosters.AddCashBooster(3, 1);
    // Kind 1 gets stock too, so its refusal below comes from being the video booster and not from
    // an empty inventory.
    boosters.AddCashBooster(1, 1);
    struct Case {
        int id, total;
        std::string error;
    } const cases[] = {
        {42, 1, "cash booster not present with id 42"},
        {3, 0, "Use ApplyVideoCashBooster invalid total value passed"},
        {3, -1, "Use ApplyVideoCashBooster invalid total value passed"},
        {1, 1, "Use ApplyVideoCashBooster for video boosters"},
        {3, 2, "CashBoosterProxy ActivateBooster no boosters present for id 3"},
    };
    for (const auto& c : cases) {
        // Cleared per case and compared as a whole list, so a refusal has to log one message and
        // no more.
        problems.clear();
        boosters.ApplyCashBooster(c.id, c.total);
        EXPECT_EQ(problems, std::vector<std::string>{c.error}) << c.id << " x" << c.total;
    }
    // The request for two with one in stock is refused as a whole; the single unit is not spent.
    EXPECT_EQ(boosters.GetDataById(3)->quantity, 1);
    EXPECT_EQ(boosters.GetDataById(3)->completedTimestamp, 0);
    EXPECT_EQ(boosters.GetTotalBoostersApplied(), 0);

    problems.clear();
    boosters.AddCashBooster(42, 1);
    EXPECT_EQ(problems, std::vector<std::string>{"Invalid id passed 42"});
}

TEST_F(CashBoosterProxyTest, RunningKindsAddUpAndTheVideoBoosterDoublesTheSum) {
    EXPECT_EQ(boosters.GetCurrentMultiplier(), 1);
    Run(1, kNow, kNow + 10);
    // With no other kind running, the sum counts as 1, which the video booster doubles to 2.
    EXPECT_EQ(boosters.GetCurrentMultiplier(), 2);
    Run(3, kNow - 10, kNow);  // both ends count
    Run(4, kNow, kNow + 60);
    // Kind 3 gives 4 and kind 4 gives 8. They are added first and doubled afterwards: 12 * 2 = 24.
    EXPECT_EQ(boosters.GetCurrentMultiplier(), (4 + 8) * 2);
    EXPECT_EQ(boosters.CalculateMultiplierByTimestamp(kNow + 30), 8);  // the video booster has ended
    // The time left runs to the earliest end among the running kinds. One second later kind 3 is
    // out, and the video booster, ending at kNow + 10, leaves 9 seconds.
    EXPECT_EQ(boosters.GetSecsLeftCurrentMultiplier(), 0);             // id 3 ends this very second
    mw::Time::Reset(kNow + 1);
    EXPECT_EQ(boosters.GetSecsLeftCurrentMultiplier(), 9);
}

TEST_F(CashBoosterProxyTest, BoostedCashPaysEachStretchAtTheMultiplierThenInForce) {
    const TimeRange twoHours(kNow, kNow + 2 * kHour);
    EXPECT_FLOAT_EQ(boosters.CalculateCash(twoHours, 1), 7200);
    EXPECT_FLOAT_EQ(boosters.CalculateCash(TimeRange(kNow, kNow + 1), 5), 0);

    Run(3, kNow - 100, kNow + kHour);
    // The first hour pays 4 per second and the second pays 1, which gives 14400 + 3600 = 18000.
    EXPECT_FLOAT_EQ(boosters.CalculateCash(twoHours, 1), 4 * 3600 + 3600);
    Run(1, kNow + kHour + 1800, kNow + 3 * kHour);  // the video booster over the last half hour
    EXPECT_FLOAT_EQ(boosters.CalculateCash(twoHours, 1), 4 * 3600 + 1800 + 2 * 1800);
    Run(4, kNow + 500, kNow + 501);  // a stretch of one second earns nothing
    // Two extra bounds cut the first hour into 500 s, 1 s and 3099 s. The middle second would run
    // at 4 + 8 but pays nothing, so the total is 19796 where it was 19800 before.
    EXPECT_FLOAT_EQ(boosters.CalculateCash(twoHours, 1), 4 * 500 + 4 * 3099 + 1800 + 2 * 1800);
}

TEST_F(CashBoosterProxyTest, EachVideoAddsTheSmallestStepThatCoversTheTimeLeftUpToADay) {
    struct Case {
        // leftSec is the time left before the video, endSec the time left after it, and index the
        // step that ApplyVideoCashBooster returns. With 5 hours left, step 2 adds 6 hours and
        // gives 11; with 20 hours left, step 3 adds just 4, because the total stops at 24.
        int leftSec, endSec, index;
    } const cases[] = {
        {0, 3 * kHour, 0},           {3 * kHour, 6 * kHour, 1},   {5 * kHour, 11 * kHour, 2},
        {12 * kHour, 24 * kHour, 3}, {20 * kHour, 24 * kHour, 3},
    };
    for (const auto& c : cases) {
        // With nothing left both timestamps are 0. An end at kNow would still count as running,
        // since the end is inclusive.
        Run(1, c.leftSec ? kNow - 1 : 0, c.leftSec ? kNow + c.leftSec : 0);
        // Read before the video is applied, because applying it changes the time left from which
        // the gain is worked out.
        const int gain = boosters.GetSecForNextBooster();
        EXPECT_EQ(boosters.ApplyVideoCashBooster(), c.index) << c.leftSec;
        EXPECT_EQ(boosters.GetVideoCashBoosterSecLeft(), c.endSec) << c.leftSec;
        EXPECT_EQ(gain, c.endSec - c.leftSec) << c.leftSec;
    }
    EXPECT_EQ(boosters.GetTotalBoostersApplied(), 5);

    // At the third step the day cap holds the gain back; the shown gain is what the video books.
    Run(1, kNow, kNow + 30000);
    EXPECT_EQ(boosters.GetSecForNextBooster(), 12 * kHour);

    const int last = BalanceGlobals::MAX_IDLE_TIME.back();
    // The limit is exclusive: one second more than last minus the threshold is inside, exactly
    // that much is not.
    Run(1, kNow, kNow + last - BalanceGlobals::LAST_VID_TRESHOLD_SEC + 1);
    EXPECT_TRUE(boosters.IsInVideoBoosterTreshold());
    Run(1, kNow, kNow + last - BalanceGlobals::LAST_VID_TRESHOLD_SEC);
    EXPECT_FALSE(boosters.IsInVideoBoosterTreshold());
}

TEST_F(CashBoosterProxyTest, TheRandomDrawFollowsItsChanceTiers) {
    // r1 chooses a tier, with bounds at 0.8 and 0.98, and r2 chooses within it. The lowest tier
    // splits at 0.7, the upper two at 0.6 and 0.9. So 0.9 and 0.91 give the middle tier and its
    // last kind, 11. Both values may be exactly 1.
    struct Case {
        float r1, r2;
        int id;
    } const cases[] = {
        // The second value is compared in double precision: 0.7f and 0.9f lie just below their bounds.
        {0, 0, 7},        {0.79f, 0.7f, 7},  {0.5f, 0.71f, 8},  {0.8f, 0.59f, 9}, {0.9f, 0.6f, 10}, {0.97f, 0.89f, 10},
        {0.9f, 0.9f, 10}, {0.9f, 0.91f, 11}, {0.98f, 0.1f, 12}, {1, 0.7f, 13},    {1, 1, 14},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CashBoosterProxy::PickRandomCashBoosterId(c.r1, c.r2), c.id) << c.r1 << " " << c.r2;

    // A fixed seed makes the counts repeatable, so the tolerances below cannot fail by chance.
    mw::Random::Shared().Seed(5);
    std::map<int, int> drawn;
    constexpr int kDraws = 200'000;
    for (int i = 0; i < kDraws; ++i) ++drawn[boosters.GenerateRandomCashBoosterId()];
    // The shares are products of both bounds: 0.8 * 0.7 = 0.56 for kind 7, 0.02 * 0.6 = 0.012 for
    // kind 12 and 0.02 * 0.1 = 0.002 for kind 14.
    EXPECT_NEAR(drawn[7] / double(kDraws), 0.56, 0.005);
    EXPECT_NEAR(drawn[12] / double(kDraws), 0.012, 0.002);
    EXPECT_NEAR(drawn[14] / double(kDraws), 0.002, 0.001);
}

TEST_F(CashBoosterProxyTest, KindsAreFoundByMultiplier) {
    // The flag chooses between two separate sets, so multiplier 4 is kind 3 or kind 7. A
    // multiplier that the chosen set lacks gives -1, as 80 does without the flag. The multiplier 2
    // of the video booster is not found either.
    struct Case {
        int mult;
        bool random;
        int id;
    } const cases[] = {{4, false, 3}, {8, false, 4}, {20, false, 5}, {40, false, 6}, {80, false, -1},
                       {4, true, 7},  {8, true, 8},  {20, true, 10}, {80, true, 14}, {2, true, -1}};
    for (const auto& c : cases) EXPECT_EQ(boosters.GetBoosterIdByMult(c.mult, c.random), c.id) << c.mult;
    // Kinds 15 and 16 are reached through this lookup and not through the one above, although they
    // share the multipliers 20 and 4 with other kinds.
    EXPECT_EQ(boosters.GetHiddenBoosterIdByMult(20), 15);
    EXPECT_EQ(boosters.GetHiddenBoosterIdByMult(4), 16);
    EXPECT_EQ(boosters.GetHiddenBoosterIdByMult(8), -1);
    EXPECT_EQ(boosters.GetConfigById(5)->GetPriceWithQuantity(3), CurrencyData::HC(72));
    // A kind from the random draw has no price, so the result tests false instead of holding an
    // amount of zero.
    EXPECT_FALSE(boosters.GetConfigById(7)->GetPriceWithQuantity(1));
}

}  // namespace
}  // namespace Vornhollow
