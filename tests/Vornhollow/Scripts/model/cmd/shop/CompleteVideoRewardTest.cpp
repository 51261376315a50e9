#include <algorithm>
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/LogCapture.h"
#include "Vornhollow/Scripts/model/CHFProxy.h"
#include "Vornhollow/Scripts/model/CashBoosterProxy.h"
#include "Vornhollow/Scripts/model/LogProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyBuildingCmd.h"
#include "Vornhollow/Scripts/model/vo/BuildingData.h"
#include "Vornhollow/Scripts/model/vo/CurrencyData.h"
#include "Vornhollow/Scripts/model/vo/PlayerReward.h"
#include "Vornhollow/Scripts/model/vo/QuestReward.h"
#include "Vornhollow/Scripts/utils/AdsHandler.h"
#include "Vornhollow/Scripts/utils/MediationAdsHandler.h"
#include "Vornhollow/ServerLogLines.h"
#include "engine/services/Services.h"
#include "engine/services/StandInAdsSdk.h"

// Every kind of video reward, requested as a screen does and answered by the stand-in video: what each pays, what
// it logs, and that a video closed or failed pays nothing and lets the next video be asked.
namespace Vornhollow {
namespace {

using enum PlayerReward;
using Outcome = mw::StandInAdsSdk::Outcome;

class CompleteVideoReward : public CityTest {
public:
    void SetUp() override {
        CityTest::SetUp();
        LogProxy::instance().ReadData();
        CashBoosterProxy::instance().ReadData(0, std::nullopt);
        CHFProxy::instance().ReadData(0, std::nullopt);
        home = &AddBuilding(1, BuildingOperation::RESIDENTS);
        GiveTemplate(*home);
        District& first = AddDistrict("First", 1, 1, {home});
        District& second = AddDistrict("Second", 2, 2, {});
        LoadCity({home});
        LoadDistricts({&first, &second});
        // Plenty to buy the house with, set back afterwards to small known sums: near 1e9 a float
        // moves in steps of 64, so an added 250 could not be compared exactly.
        player.GetCityPlayerData()->softCurrency = 1e9f;
        BuyBuildingCmd().Run(home->uid, Currency::SOFT, false);
        player.GetCityPlayerData()->softCurrency = 1000;
        player.playerData->hardCurrency = 10;

        mw::Services::Get().UseStandInSdks();
        ads = mw::StandInAdsSdk::Find();
        ASSERT_TRUE(ads);
        mw::GameObject::Create("Root").AddComponent<MediationAdsHandler>();
        // The clip plays until the test ends it.
        ads->SetScreen({.play = [](const std::string&) {}});
        ads->Init("key");
        WaitForVideo();
    }

    void Frames(double seconds) {
        // The wall clock is held at kNow; only frame time passes, which is enough for a video to
        // load.
        for (double t = 0; t < seconds; t += 1.0 / 30) mw::Engine::Frame(1.0 / 30, kNow, 0, 0);
    }
    void WaitForVideo() {
        // Fails when a video is already loaded, so call it once after Init or after a finished
        // video, not twice in a row. The 0.1 s is a margin over the load time.
        EXPECT_FALSE(player.AdsReady());
        Frames(mw::StandInAdsSdk::kLoadSeconds + 0.1);
        ASSERT_TRUE(player.AdsReady());
    }
    /// Asks for the video as a screen does and lets the stand-in end it with `outcome`.
    void Watch(const char* placement, PlayerReward kind, std::any data, Outcome outcome) {
        player.RequestVideoReward(placement, kind, std::move(data));
        ASSERT_TRUE(ads->showing());
        ASSERT_EQ(ads->placement(), placement);
        EXPECT_FALSE(player.AdsReady()) << "one video at a time";
        ads->Finish(outcome);
        // A few frames let the outcome arrive; whichever it was, the pending kind has to be
        // cleared afterwards.
        Frames(0.1);
        EXPECT_EQ(player.currentVideoReward, UNDEFINED) << placement << " is still pending";
    }

    PlayerProxy& player = PlayerProxy::instance();
    mw::StandInAdsSdk* ads = nullptr;
    BuildingReferences* home = nullptr;
};

// The server log lines of `action`, with data or without.
std::size_t Logged(const std::string& action) {
    // The name is matched together with its separators, so counting "completevidrewardfail" does
    // not also count "completevidrewardfailchf".
    return std::ranges::count_if(LogProxy::instance().ldata->newMsg, [&](const std::string& line) {
        return line.find(";" + action + ";") != std::string::npos || line.ends_with(";" + action + ">");
    });
}

// One kind of reward and what its video must lead to. `data` is a function because the table is
// built before any test runs, when the house whose uid it may need does not exist yet. `failure`
// is overridden by the CHF kind, which logs its own.
struct Case {
    const char* placement;
    PlayerReward kind;
    std::function<std::any(CompleteVideoReward&)> data;
    const char* action;
    float cash;  // what a rewarded video adds to each purse
    float gems;
    const char* failure = "completevidrewardfail";
};

std::any None(CompleteVideoReward&) { return {}; }

// The type inside the std::any matters: a cast gives back only the exact type put in, which is why
// the quest reward is wrapped in an optional first. Zero for both purses means that a rewarded
// video of that kind adds neither cash nor gems in this run; some of those grants are checked in
// the tests below.
const Case kCases[] = {
    {AdsHandler::PLACEMENT_DOUBLE_INCODE, DOUBLEINCOME,
     [](auto&) { return std::any(CurrencyData(Currency::SOFT, 250)); }, "completevidrewarddoubleincome", 250, 0},
    {AdsHandler::PLACEMENT_CHF, CHF_OCCURANCIES, [](auto& t) { return std::any(t.home->uid); }, "endoccurancy", 0, 0,
     "completevidrewardfailchf"},
    {AdsHandler::PLACEMENT_BOOST_RESOURCES, BOOST_PRODUCTION_WATER, None, "completevidrewardproduction", 0, 0},
    {AdsHandler::PLACEMENT_DOUBLE_QUEST_REWARD, DOUBLEQUESTREWARD,
     [](auto&) { return std::any(std::optional<QuestReward>(QuestReward{.karma = 0, .hc = 2, .sc = 300})); },
     "completevidrewardquest", 300, 2},
    {AdsHandler::PLACEMENT_HALF_BUILDTIME, AD_HALF_BUILDTIME, [](auto& t) { return std::any(t.home->uid); },
     "completevidrewardbuildtime", 0, 0},
    {AdsHandler::PLACEMENT_IDLE_TIME, IDLE_TIME, None, "completevidrewardidletime", 0, 0},
    {AdsHandler::PLACEMENT_DOUBLE_CASH_BOOSTER, DOUBLE_CASH_BOOST, None, "completevidrewarddoublecash", 0, 0},
    {AdsHandler::PLACEMENT_JACKPOT, JACKPOT_HC, None, "completevidrewardjackpot", 0, 0},
    {AdsHandler::PLACEMENT_SANTA, SANTA_GEM, [](auto&) { return std::any(42); }, "completevidrewardsanta", 0, 1},
    {AdsHandler::PLACEMENT_GEM_FOR_VID, GEM_FOR_VID, None, "completevidrewardgemforvid", 0, 1},
};

TEST_F(CompleteVideoReward, EachKindPaysOnceWhenRewardedAndNothingWhenClosedOrFailed) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.placement);
        // Rewarded comes last, so a kind has been closed and has failed before it pays, which also
        // shows that neither blocks the next request.
        for (const Outcome outcome : {Outcome::Closed, Outcome::Failed, Outcome::Rewarded}) {
            const float cash = player.SoftCurrency();
            const float gems = player.HardCurrency();
            const int watched = player.playerData->totalVideosWatched;
            const auto successes = Logged(c.action);
            const auto failures = Logged(c.failure);
            Watch(c.placement, c.kind, c.data(*this), outcome);
            const bool paid = outcome == Outcome::Rewarded;
            EXPECT_EQ(player.SoftCurrency(), cash + (paid ? c.cash : 0));
            EXPECT_EQ(player.HardCurrency(), gems + (paid ? c.gems : 0));
            EXPECT_EQ(player.playerData->totalVideosWatched, watched + (paid ? 1 : 0));
            EXPECT_EQ(Logged(c.action), successes + (paid ? 1 : 0));
            // Closing the video adds no failure line; only the outcome Failed does.
            EXPECT_EQ(Logged(c.failure), failures + (outcome == Outcome::Failed ? 1 : 0));
            WaitForVideo();
        }
    }
}

TEST_F(CompleteVideoReward, TheGrantsChangeWhatTheirKindPromises) {
    auto& building = *BuildingProxy::instance().GetActiveBuildingDataByUid(home->uid);
    building.tickLeftToBuild = 60;
    Watch(AdsHandler::PLACEMENT_HALF_BUILDTIME, AD_HALF_BUILDTIME, home->uid, Outcome::Rewarded);
    EXPECT_EQ(building.tickLeftToBuild, 30);
    WaitForVideo();
    // 59 becomes 1, not 29: below 60 the halving gives way to finishing the building, while 60
    // itself is still halved to 30.
    building.tickLeftToBuild = 59;
    Watch(AdsHandler::PLACEMENT_HALF_BUILDTIME, AD_HALF_BUILDTIME, home->uid, Outcome::Rewarded);
    EXPECT_EQ(building.tickLeftToBuild, 1) << "under a minute left finishes it on the next tick";

    WaitForVideo();
    Watch(AdsHandler::PLACEMENT_BOOST_RESOURCES, BOOST_PRODUCTION_ELECTRICITY, {}, Outcome::Rewarded);
    EXPECT_TRUE(player.BoosterIsActive(BOOST_PRODUCTION_ELECTRICITY));

    WaitForVideo();
    Watch(AdsHandler::PLACEMENT_SANTA, SANTA_GEM, 42, Outcome::Rewarded);
    // The 42 handed in as data is the uid of a person, who ends up on the exclusion list.
    EXPECT_EQ(QuestProxy::instance().ExcludePeopleUids, std::vector<int>{42});
}

TEST_F(CompleteVideoReward, TheLastStepOfTheIdleTimeAndOfTheCashBoosterPaysAGem) {
    for (int step = 0; step < 5; ++step) {
        Watch(AdsHandler::PLACEMENT_IDLE_TIME, IDLE_TIME, {}, Outcome::Rewarded);
        WaitForVideo();
    }
    EXPECT_EQ(ServerLogLines("completevidrewardidletime").back(), "completevidrewardidletime;1>");
    // Read after the videos for the idle time, so a rise can come only from those for the cash
    // booster.
    const float gems = player.HardCurrency();
    for (int step = 0; step < 5; ++step) {
        Watch(AdsHandler::PLACEMENT_DOUBLE_CASH_BOOSTER, DOUBLE_CASH_BOOST, {}, Outcome::Rewarded);
        WaitForVideo();
    }
    EXPECT_GT(player.HardCurrency(), gems);
    EXPECT_EQ(ServerLogLines("booster_start").back(), "booster_start;CASH_video;1/3>");
}

TEST_F(CompleteVideoReward, AVideoThatFailsLateStillPaysAndReportsTheFailure) {
    player.RequestVideoReward(AdsHandler::PLACEMENT_DOUBLE_INCODE, DOUBLEINCOME, CurrencyData(Currency::SOFT, 250));
    // Moves the request 45 s into the past instead of waiting, since Frames() leaves the wall
    // clock at kNow. The player gets the 250 as if the video had been seen, but the log counts a
    // failure and no success.
    player.requestAdTimestamp -= 45;
    const float cash = player.SoftCurrency();
    ads->Finish(Outcome::Failed);
    Frames(0.1);
    EXPECT_EQ(player.SoftCurrency(), cash + 250);
    EXPECT_EQ(Logged("completevidrewardfail"), 1u);
    EXPECT_EQ(Logged("completevidrewarddoubleincome"), 0u);
}

TEST_F(CompleteVideoReward, NothingPendingOrAQuestRewardThatCannotBeDoubledGrantsNothing) {
    LogCapture log;
    const float cash = player.SoftCurrency();
    // The video is watched to its end, yet the reward forbids doubling: one error is logged and
    // nothing is paid. No failure line is written, as the video itself did not fail.
    player.RequestVideoReward(AdsHandler::PLACEMENT_DOUBLE_QUEST_REWARD, DOUBLEQUESTREWARD,
                              std::optional<QuestReward>(QuestReward{.sc = 300, .doubleReward = false}));
    ads->Finish(Outcome::Rewarded);
    Frames(0.1);
    EXPECT_EQ(player.SoftCurrency(), cash);
    EXPECT_EQ(log.errors, std::vector<std::string>{"CompleteVideoRewardCmd quest reward cannot be doubled"});
    EXPECT_EQ(Logged("completevidrewardfail"), 0u);
    EXPECT_EQ(player.currentVideoReward, UNDEFINED);
}

TEST_F(CompleteVideoReward, NoVideoIsAvailableWhileTheSettingSaysNoneAndTheNextShowCanBeMadeToFail) {
    // The setting hides the video that SetUp loaded without using it up: once it is lifted, the
    // next request needs no new load.
    ads->SetNoneAvailable(true);
    EXPECT_FALSE(player.AdsReady());
    player.RequestVideoReward(AdsHandler::PLACEMENT_SANTA, SANTA_GEM, 42);
    EXPECT_EQ(player.currentVideoReward, UNDEFINED) << "a refused request leaves nothing pending";
    ads->SetNoneAvailable(false);
    ads->FailNextShow();
    const float gems = player.HardCurrency();
    player.RequestVideoReward(AdsHandler::PLACEMENT_SANTA, SANTA_GEM, 42);
    Frames(0.1);
    EXPECT_EQ(player.HardCurrency(), gems);
    EXPECT_EQ(Logged("completevidrewardfail"), 1u);
    EXPECT_EQ(player.currentVideoReward, UNDEFINED);
}

}  // namespace
}  // namespace Vornhollow
