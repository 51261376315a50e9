/*
 * Drives a statue from the unlock check to its reward with the real proxies, view and card.
 * CheckStatueUnlockCmd queues an action on ScreenProxy for when no popup is open; that action
 * waits a moment in the dark, then StatueProxy records the statue, the view circles it with the
 * statue's own camera and the card offers the reward. The tests run the queue, frames and timers
 * by hand, so they can stop between two stages to pause, change city or move the clock. The end of
 * a flight is seen through the event counted in `ends`.
 */
#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/GameFrames.h"
#include "Vornhollow/Scripts/model/DefaultProxy.h"
#include "Vornhollow/Scripts/model/LogProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/StatueProxy.h"
#include "Vornhollow/Scripts/model/cmd/quests/CheckStatueUnlockCmd.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/utils/TimeUtil.h"
#include "Vornhollow/Scripts/view/common/CameraClass.h"
#include "Vornhollow/Scripts/view/common/map/StatuePresentation.h"
#include "Vornhollow/Scripts/view/map/FireworksMediator.h"
#include "Vornhollow/Scripts/view/map/StatueMediator.h"
#include "Vornhollow/Scripts/view/quest/StatueInfoMediator.h"
#include "Vornhollow/ServerLogLines.h"
#include "engine/paths/BezierSplineComponent.h"
#include "engine/render/Camera.h"
#include "engine/scene/TouchCamera.h"
#include "engine/tween/Tweens.h"

namespace Vornhollow {
namespace {

using enum BuildingOperation;

/// Three districts of one building each: "First" (uid 1, level 1) and "Second" (uid 2, level 2) open, "Third"
/// (uid 3, level 3) closed. The statue view holds statue 0 in the first district and statues 1 and 2 in the
/// second; the statue card lies over the city. The whole city is content unless a test says otherwise.
class Statues : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // The waiting unlock is static state of the command and outlives a fixture, so it is
        // cleared before and after each test; a leftover would make the next check queue nothing.
        CheckStatueUnlockCmd::CancelPendingUnlock();
        proxy.ReadData(0, std::nullopt);
        LogProxy::instance().ReadData();

        auto& camera = mw::GameObject::Create("Main Camera");
        screen.mainCamera = mw::Ref<mw::Camera>(&camera.AddComponent<mw::Camera>());
        screen.mtc = mw::Ref<mw::TouchCamera>(&camera.AddComponent<mw::TouchCamera>());

        for (int uid = 1; uid <= 3; ++uid) homes.push_back(&AddBuilding(uid, RESIDENTS, uid, uid));
        District& first = AddDistrict("First", 1, 1, {homes[0]});
        District& second = AddDistrict("Second", 2, 2, {homes[1]});
        District& third = AddDistrict("Third", 3, 3, {homes[2]});
        LoadCity(homes);
        LoadDistricts({&first, &second, &third});
        DistrictProxy::instance().UnlockDistrict(2, false);
        player.satisfactionData = {.buildings = 1, .streetElements = 1};

        auto& view = mw::GameObject::Create("StatueMediator");
        auto& content = mw::GameObject::Create("Content", &view);
        mediator = &view.AddComponent<StatueMediator>();
        mediator->content = mw::Ref<mw::GameObject>(&content);
        // The place in this list is the index that gets unlocked and saved, so the expectations
        // below depend on its order.
        for (const int district : {1, 2, 2}) mediator->statues.emplace_back(&AddStatue(content, district));

        auto& card = mw::GameObject::Create("StatueInfo");
        auto& shown = mw::GameObject::Create("Content", &card);
        info = &card.AddComponent<StatueInfoMediator>();
        info->content = mw::Ref<mw::GameObject>(&shown);
        info->collectButton = mw::Ref<mw::GameObject>(&mw::GameObject::Create("Collect", &shown));

        proxy.StartListening(StatueProxy::EVENT_END_STATUE_ANIMATION, [this](const EventData&) { ++ends; });
        Frames(1);
        // Startup with 1 makes the view register its statues with the proxy, so view and statues
        // must exist by now; with 0 the registration is cleared.
        screen.TriggerEvent(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS, 1);
    }
    void TearDown() override {
        CheckStatueUnlockCmd::CancelPendingUnlock();
        CityTest::TearDown();
    }

    StatuePresentation& AddStatue(mw::GameObject& parent, int districtUid) {
        auto& object = mw::GameObject::Create("Statue_" + std::to_string(districtUid), &parent);
        auto& statue = mw::GameObject::Create("Statue", &object);
        auto& cam = mw::GameObject::Create("StatueCam", &object);
        cam.AddComponent<mw::Camera>();
        // Off from the start, so a camera found active later was switched on by the flight.
        cam.SetActive(false);
        auto& presentation = object.AddComponent<StatuePresentation>();
        presentation.districtUid = districtUid;
        presentation.statue = mw::Ref<mw::GameObject>(&statue);
        presentation.cam = mw::Ref<mw::GameObject>(&cam);
        return presentation;
    }
    /// Game time passes as the main-scene root steps it: frames of 1/30 s with the frame timer after each.
    void Seconds(float seconds) {
        for (int i = 0; i < test::FramesIn(seconds); ++i) {
            // The wall clock moves with the frames here, unlike in Frames(), so time spent waiting
            // also counts towards the spacing between unlocks.
            mw::Engine::Frame(1.0 / 30, mw::Time::UnixNow() + 1.0 / 30, 0, 0);
            TSequence::Update();
        }
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) mw::Engine::Frame(1.0 / 30, mw::Time::UnixNow(), 0, 0);
    }
    /// The check, then the waiting action as the next tick runs it, then the delay in the dark.
    void CheckAndWait() {
        CheckStatueUnlockCmd().Run();
        RunQueue();
        Seconds(1.2f);
    }
    void RunQueue() {
        while (!screen.ExecuteWhenNoPopupIsPresent.empty()) {
            // Copied and erased before the call: an action may queue another one, which could
            // invalidate a reference into the vector. The loop then runs the newcomer as well.
            const auto action = screen.ExecuteWhenNoPopupIsPresent.front();
            screen.ExecuteWhenNoPopupIsPresent.erase(screen.ExecuteWhenNoPopupIsPresent.begin());
            action();
        }
    }
    std::vector<int> Unlocked() const { return proxy.statueData->unlockedStatueIndexes; }
    // A district is complete once its buildings are active, and here it has just one; district uid
    // 2 is homes[1].
    void Complete(int districtUid) { homes[static_cast<std::size_t>(districtUid - 1)]->gameObject().SetActive(true); }
    StatuePresentation& Statue(int index) { return *mediator->statues[static_cast<std::size_t>(index)]; }
    static void Away(int seconds) { mw::Time::SetWallClock(mw::Time::UnixNow() + seconds); }

    StatueProxy& proxy = StatueProxy::instance();
    ScreenProxy& screen = ScreenProxy::instance();
    PlayerProxy& player = PlayerProxy::instance();
    std::vector<BuildingReferences*> homes;
    StatueMediator* mediator = nullptr;
    StatueInfoMediator* info = nullptr;
    int ends = 0;
};

TEST_F(Statues, TheViewRegistersItsStatuesByPlaceAndShowsOnlyTheUnlockedOnes) {
    ASSERT_EQ(proxy.statueIndexToDistrict.size(), 3u);
    EXPECT_EQ(proxy.statueIndexToDistrict.at(2), 2);
    EXPECT_TRUE(proxy.HasUnlockableStatueInDistrict(2));
    EXPECT_FALSE(proxy.HasUnlockableStatueInDistrict(3));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Statue(i).gameObject().activeSelf()) << i;

    proxy.UnlockStatueInDistrict(2);
    proxy.UnlockStatueInDistrict(2);
    proxy.UnlockStatueInDistrict(2);  // none left: nothing happens
    EXPECT_EQ(Unlocked(), (std::vector<int>{1, 2}));
    EXPECT_FALSE(proxy.HasUnlockableStatueInDistrict(2));
    // The sum goes by how many statues are unlocked: two give 200000 here, while the reward test
    // below gets 100000 after one.
    EXPECT_EQ(proxy.GetNextRewardSum(), CurrencyData::SC(200000));

    screen.TriggerEvent(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS, 0);
    EXPECT_TRUE(proxy.statueIndexToDistrict.empty());
    // Starting the view again shows what was unlocked earlier as plain scenery: the statues stand,
    // and no flight begins for them.
    screen.TriggerEvent(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS, 1);
    EXPECT_FALSE(Statue(0).gameObject().activeSelf());
    EXPECT_TRUE(Statue(1).gameObject().activeSelf() && Statue(1).statue->activeSelf());
    EXPECT_FALSE(Statue(2).cam->activeSelf());
}

TEST_F(Statues, TheFileKeepsTheUnlockOrderPerCityAndADamagedOneStartsEmpty) {
    // District 2 comes first on purpose: the indexes are kept in the order of unlocking, not
    // sorted, hence [1,0] in the file.
    proxy.UnlockStatueInDistrict(2);
    proxy.UnlockStatueInDistrict(1);
    EXPECT_TRUE(proxy.dirty);
    proxy.SaveDataImmediately();
    EXPECT_FALSE(proxy.dirty);
    EXPECT_EQ(DefaultProxy::ReadFile("StatueProxy"), "{\"unlockedStatueIndexes\":[1,0]}");

    proxy.ReadData(0);
    EXPECT_EQ(Unlocked(), (std::vector<int>{1, 0}));
    EXPECT_TRUE(proxy.statueIndexToDistrict.empty());  // the view registers again at its next start

    // Cut off in the middle of the list; reading drops all of it rather than keeping the 3. City 2
    // saves under a prefixed name, while city 0 uses the bare one.
    proxy.ReadData(2, "{\"unlockedStatueIndexes\":[3,");
    EXPECT_TRUE(Unlocked().empty());
    proxy.SaveDataImmediately();
    EXPECT_EQ(DefaultProxy::ReadFile("2_StatueProxy"), "{\"unlockedStatueIndexes\":[]}");
}

TEST_F(Statues, AContentCityUnlocksTheStatueOfItsFirstCompleteDistrictFiveMinutesAfterTheLast) {
    Complete(2);
    player.satisfactionData = {.buildings = 0.98f, .streetElements = 1};
    CheckAndWait();
    EXPECT_TRUE(Unlocked().empty());  // not quite content

    player.satisfactionData = {.buildings = 1, .streetElements = 1};
    player.playerData->lastUnlockedStatueTimestamp = TimeUtil::CurrentSec() - 299;
    CheckAndWait();
    EXPECT_TRUE(Unlocked().empty());

    player.playerData->lastUnlockedStatueTimestamp = TimeUtil::CurrentSec() - 300;
    CheckAndWait();
    EXPECT_EQ(Unlocked(), std::vector<int>{1});
    EXPECT_EQ(player.GetLastUnlockedStatueTimestamp(), TimeUtil::CurrentSec());
    EXPECT_FALSE(CheckStatueUnlockCmd::isAboutToUnlock);
}

TEST_F(Statues, ADistrictWithNoStatueLeftPassesToTheNextCompleteOneInListOrder) {
    Complete(1);
    Complete(2);
    proxy.statueData->unlockedStatueIndexes = {0};
    CheckAndWait();
    EXPECT_EQ(Unlocked(), (std::vector<int>{0, 1}));
}

TEST_F(Statues, OnlyOneUnlockWaitsAndASingleOpenDistrictEarnsNone) {
    Complete(1);
    Complete(2);
    CheckStatueUnlockCmd().Run();
    // The first check is still waiting in the queue, so the second adds nothing.
    CheckStatueUnlockCmd().Run();
    EXPECT_EQ(screen.ExecuteWhenNoPopupIsPresent.size(), 1u);
    RunQueue();
    Seconds(1.2f);
    EXPECT_EQ(Unlocked(), std::vector<int>{0});

    proxy.ReadData(0, std::nullopt);
    // Locked again so that a single open district is left. Moving on 600 s puts the 300 s spacing
    // behind, so time is not what refuses.
    DistrictProxy::instance().GetData(2)->isLocked = true;
    Away(600);
    CheckAndWait();
    EXPECT_TRUE(Unlocked().empty());
}

TEST_F(Statues, APauseDuringTheDelayCancelsThatUnlockButNotTheNextOnes) {
    Complete(2);
    CheckStatueUnlockCmd().Run();
    RunQueue();
    // Half a second falls inside the dark delay, which the 1.2 s of CheckAndWait outlast.
    Seconds(0.5f);
    TSequence::KillAll();  // what pausing the app does
    mw::Tweens::KillAll();
    Seconds(1);
    EXPECT_TRUE(Unlocked().empty());

    // The killed timer could not finish its unlock, so the waiting mark must have been dropped in
    // some other way, or this check would queue nothing.
    CheckAndWait();
    EXPECT_EQ(Unlocked(), std::vector<int>{1});
}

TEST_F(Statues, AnUnlockThatWaitedThroughAChangeOfCityLeavesTheCityViewAlone) {
    Complete(2);
    CheckStatueUnlockCmd().Run();
    // The city changes between the check and the queued action. The view then registers its
    // statues again, so the action has to notice the change itself and cannot rely on finding no
    // statue.
    proxy.ReadData(1, std::nullopt);
    screen.TriggerEvent(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS, 1);
    RunQueue();
    Seconds(1.2f);
    EXPECT_TRUE(Unlocked().empty());
    EXPECT_TRUE(screen.mainCamera->gameObject().activeSelf());
    EXPECT_FALSE(screen.UiIsHidden);
    // Giving up must also clear the waiting mark, or the new city could not start an unlock of its
    // own.
    EXPECT_FALSE(CheckStatueUnlockCmd::isAboutToUnlock);
}

// The last purchase of a city both completes a district and finishes the city: the statue comes first, and the
// end flight waits for it in place of starting under its fade.
TEST_F(Statues, AStatueInTheDarkKeepsTheEndOfTheCityWaiting) {
    auto& end = mw::GameObject::Create("FireworksMediator").AddComponent<FireworksMediator>();
    screen.TriggerEvent(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS, 1);
    Complete(2);
    CheckStatueUnlockCmd().Run();
    RunQueue();
    player.GetCityPlayerData()->builtProgress = 1;
    // The city is finished and this tick would start the end flight; the statue, still in its dark
    // delay, holds it back.
    screen.TriggerEvent(ScreenProxy::EVENT_SCREEN_TICK);
    EXPECT_FALSE(screen.UiIsHidden) << "the end flight started while the statue was on its way";
    Seconds(1.2f);
    EXPECT_EQ(Unlocked(), std::vector<int>{1});
    // This tick falls into the statue's own flight, which holds the end back just the same.
    screen.TriggerEvent(ScreenProxy::EVENT_SCREEN_TICK);
    EXPECT_FALSE(end.running());
}

TEST_F(Statues, TheFlightCirclesTheNewStatueAndEndsByItselfAfterSixteenSeconds) {
    Complete(2);
    CheckAndWait();
    StatuePresentation& statue = Statue(1);
    EXPECT_FALSE(screen.mainCamera->gameObject().activeSelf());
    EXPECT_TRUE(screen.UiIsHidden);
    EXPECT_TRUE(statue.gameObject().activeSelf() && statue.statue->activeSelf() && statue.cam->activeSelf());
    EXPECT_NE(statue.cam->GetComponent<CameraClass>(), nullptr);
    EXPECT_TRUE(info->content->activeSelf());

    // The flight already began in the last part of CheckAndWait. Another 15.5 s stay short of its
    // end, and two more pass it.
    Seconds(15.5f);
    EXPECT_EQ(ends, 0);
    Seconds(2);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(statue.abortAnimation);
    EXPECT_FALSE(statue.cam->activeSelf());
    EXPECT_TRUE(screen.mainCamera->gameObject().activeSelf());
    EXPECT_FALSE(screen.UiIsHidden);
    EXPECT_FALSE(info->content->activeSelf());
    EXPECT_TRUE(statue.statue->activeSelf());  // the statue stays in the park
    Seconds(3);
    EXPECT_EQ(ends, 1);
}

TEST_F(Statues, ATapOnTheBackgroundReturnsAtOnceAndTheFlightsOwnEndThenDoesNothing) {
    Complete(2);
    CheckAndWait();
    Seconds(2);
    info->OnBackgroundButtonPressed();
    // Leaves time for the return to the city. The flight's own end would fall into the 20 s below
    // and must not be reported a second time.
    Seconds(1.2f);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(screen.mainCamera->gameObject().activeSelf());
    EXPECT_FALSE(Statue(1).cam->activeSelf());
    Seconds(20);
    EXPECT_EQ(ends, 1);
}

TEST_F(Statues, APauseDuringTheFlightEndsIt) {
    Complete(2);
    CheckAndWait();
    // Killing the tweens also removes the flight's own end, so the event that follows has to do
    // the cleaning up, at once and with no frame in between.
    mw::Tweens::KillAll();
    screen.TriggerEvent(ScreenProxy::EVENT_DESTROYED_TWEENS);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(Statue(1).abortAnimation);
    EXPECT_FALSE(Statue(1).cam->activeSelf());
    EXPECT_FALSE(info->content->activeSelf());
}

TEST_F(Statues, EachStatuePaysItsRewardOnceThroughAButtonThatComesBackForTheNext) {
    Complete(2);
    const float start = player.SoftCurrency();
    CheckAndWait();
    ASSERT_TRUE(info->collectButton->activeSelf());
    info->OnCollectRewardButton();
    EXPECT_FALSE(info->collectButton->activeSelf());
    EXPECT_EQ(player.SoftCurrency(), start + 100000);
    // Lets the first flight finish; the 300 s jump below then meets the spacing since the first
    // unlock.
    Seconds(18);

    Away(300);
    CheckAndWait();
    EXPECT_EQ(Unlocked(), (std::vector<int>{1, 2}));
    ASSERT_TRUE(info->collectButton->activeSelf());
    info->OnCollectRewardButton();
    // 100000 for the first statue and 200000 for the second. Both unlock lines below read 2
    // because the number is the district, not the statue index.
    EXPECT_EQ(player.SoftCurrency(), start + 300000);
    EXPECT_EQ(ServerLogLines("unlockstatue"), (std::vector<std::string>{"unlockstatue;2>", "unlockstatue;2>"}));
    EXPECT_EQ(ServerLogLines("collectstatuereward"),
              (std::vector<std::string>{"collectstatuereward;SOFT;100000>", "collectstatuereward;SOFT;200000>"}));
}

}  // namespace
}  // namespace Vornhollow
