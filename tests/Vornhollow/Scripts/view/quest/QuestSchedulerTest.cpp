/*
 * Checks how the quest view picks, starts and drops quests over time. The candidates are the quest
 * objects under the mediator; the completion history, the ignore list and the open district level
 * decide which may run, and chance picks among those left. Tests write that history directly, then
 * either ask for the next name or send the startup event followed by ticks, which lets the
 * mediator start a quest itself.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/view/quest/QuestCityFixture.h"
#include "engine/core/Random.h"

namespace Vornhollow {
namespace {

using enum QuestJobType;

/// A quest that sets up a one-job quest in the model when it is enabled, as the scripted quests do.
class OneJobQuest : public DefaultQuest {
public:
    void OnEnableQuest(bool enable) override {
        DefaultQuest::OnEnableQuest(enable);
        // A job already in the model is kept, so enabling again resumes it and does not replace
        // it.
        if (!enable || questProxy().CurrentQuestJob()) return;
        QuestJob job(COMPLETE);
        // The task is made with uid -1 and is not tied to one building; finishing building 2
        // completes it in a test below.
        job.AddTask(QuestElementType::BUILDING, -1);
        QuestInfo info;
        info.reward = QuestReward{.karma = 10};
        questProxy().SetNewCurrentQuest(QuestName(), job, info);
    }
};

/// The city past its tutorial at district level 3, with three scripted quests.
class Scheduler : public QuestCityTest {
protected:
    void SetUp() override {
        QuestCityTest::SetUp();
        mediator = &AddMediator<OneJobQuest>({"Quest_Dogs", "Quest_Hats", "Quest_Hats_Big"});
        // Without this entry the tutorial would still be due. Although it ended only ten seconds
        // ago, it does not hold back the next quest: the owed-reward test starts one on its first
        // tick.
        quests.container->AddCompletedQuest(QuestProxy::QUEST_NAME_TUTORIAL, kNow - 10);
    }
    void OpenToLevel(int level) {
        for (District* district : {second, third})
            if (district->districtLevel <= level) DistrictProxy::instance().UnlockDistrict(district->uid, false);
    }
    // The entry is created through the model and its count then overwritten; the returned
    // reference is to the live entry, so a test can go on changing it.
    QuestCompletedData& History(const std::string& name, int count, int last) {
        quests.container->AddCompletedQuest(name, last);
        QuestCompletedData& entry = *quests.container->GetQuestCompletedData(name);
        entry.countCompleted = count;
        return entry;
    }
    // A tick only sends the event and moves no clock, so time passes only where a test sets it.
    void Tick() { screen.TriggerEvent(ScreenProxy::EVENT_SCREEN_TICK); }

    QuestMediator* mediator = nullptr;
};

TEST_F(Scheduler, BelowDistrictLevelThreeNoQuestIsChosen) {
    OpenToLevel(2);
    EXPECT_EQ(mediator->GetNextQuestNameToStart(), std::nullopt);
}

TEST_F(Scheduler, ANeverRunQuestWinsAndTheIgnoredNamesAreSkippedBySubstring) {
    OpenToLevel(3);
    History("Quest_Dogs", 1, kNow - 1000);
    // A quest is skipped when its name occurs anywhere inside the ignore text. "Quest_Hats_Big"
    // contains "Quest_Hats", so both are skipped, while the shorter text below skips only
    // "Quest_Hats".
    QuestProxy::IGNORE_QUEST_NAMES = "Quest_Hats_Big";
    // The pick is random, so it is repeated to make a wrong candidate likely to show up.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(mediator->GetNextQuestNameToStart(), std::nullopt) << "all ignored or run";
    QuestProxy::IGNORE_QUEST_NAMES = "Quest_Hats";
    EXPECT_EQ(mediator->GetNextQuestNameToStart(), "Quest_Hats_Big");
    QuestProxy::IGNORE_QUEST_NAMES.clear();
    for (int i = 0; i < 20; ++i) {
        const auto next = mediator->GetNextQuestNameToStart();
        EXPECT_TRUE(next == "Quest_Hats" || next == "Quest_Hats_Big") << *next;
    }
}

TEST_F(Scheduler, ARepeatWaitsMoreThanTwoDaysAndEndsAfterFiveCompletions) {
    OpenToLevel(3);
    // 300000 seconds is well over two days (172800), so only the five completions keep the two hat
    // quests out.
    History("Quest_Hats", 5, kNow - 300000);
    History("Quest_Hats_Big", 5, kNow - 300000);
    QuestCompletedData& dogs = History("Quest_Dogs", 4, kNow - QuestProxy::SEC_TO_RESTART_QUEST);
    EXPECT_EQ(mediator->GetNextQuestNameToStart(), std::nullopt) << "exactly two days is not yet";
    // One second more passes the limit, which shows the comparison is strictly greater.
    dogs.lastCompletedTimestamp -= 1;
    EXPECT_EQ(mediator->GetNextQuestNameToStart(), "Quest_Dogs");
    dogs.countCompleted = 5;
    EXPECT_EQ(mediator->GetNextQuestNameToStart(), std::nullopt);
}

TEST_F(Scheduler, AfterAQuestTheNextWaitsTwoHoursEvenFromTheSameSecond) {
    OpenToLevel(3);
    screen.TriggerEvent(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS, 1);
    // The completion carries the current second, the edge case where no time at all has passed
    // since the last quest.
    History("Quest_Dogs", 1, kNow);
    for (int i = 0; i < 10; ++i) Tick();
    EXPECT_FALSE(quests.HasCurrentQuest()) << "a quest finished this second still counts as the last one";

    // Two hours and a second is enough for a new quest but not for a repeat of Quest_Dogs, so only
    // the two hat quests can start.
    mw::Time::SetWallClock(kNow + QuestProxy::SEC_TO_START_NEXT_QUEST + 1);
    for (int i = 0; i < 10; ++i) Tick();
    ASSERT_TRUE(quests.HasCurrentQuest());
    const std::string started = quests.RunningQuestName();
    EXPECT_TRUE(started == "Quest_Hats" || started == "Quest_Hats_Big") << started;
    EXPECT_TRUE(mediator->currentEnabledQuest) << "enabled and shown";

    BuildingProxy::instance().TriggerEvent(BuildingProxy::EVENT_BUILDING_COMPLETED, 2);
    EXPECT_FALSE(quests.HasCurrentQuest()) << "a finished construction completes the job";
    EXPECT_EQ(quests.container->GetQuestCompletedData(started)->countCompleted, 1);
}

TEST_F(Scheduler, ARewardOwedFromAnEarlierRunLeavesTheQuestThatRunsNowAlone) {
    OpenToLevel(3);
    // The reward is owed while no quest is running, as after a restart before the popup was shown.
    quests.container->unpaidQuestInfo = QuestInfo{.reward = QuestReward{.karma = 10}};
    screen.TriggerEvent(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS, 1);
    Tick();
    ASSERT_TRUE(mediator->currentEnabledQuest) << "a new quest started before the popup could show";
    // The popup opens only now, after the tick has started a new quest; showing the old reward
    // must not disable that quest.
    RunQueuedAction();
    EXPECT_TRUE(QuestCompletedPopup::instance->content->activeSelf());
    EXPECT_TRUE(mediator->currentEnabledQuest);
    EXPECT_TRUE(quests.HasCurrentQuest());
}

TEST_F(Scheduler, ASavedQuestThatCanNoLongerStartIsDroppedWithoutHistory) {
    OpenToLevel(3);
    QuestJob job(COMPLETE);
    job.AddTask(QuestElementType::BUILDING, -1);
    // No object under the mediator has this name, so the saved run cannot be resumed.
    quests.SetNewCurrentQuest("Quest_Gone", job, QuestInfo{});
    screen.TriggerEvent(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS, 1);
    EXPECT_EQ(quests.RunningQuestName(), "");
    EXPECT_EQ(quests.container->GetQuestCompletedData("Quest_Gone"), nullptr);
    EXPECT_FALSE(mediator->currentEnabledQuest);
}

TEST_F(Scheduler, ChoosingTheNextQuestDrawsNothingFromTheGamesSharedSequence) {
    OpenToLevel(3);
    // With Quest_Dogs out, two candidates remain and each call really has to draw a random number.
    History("Quest_Dogs", 1, kNow - 1000);
    mw::Random::Shared().Seed(7);
    // A separate generator with the same seed gives the first number the shared one should still
    // return after the twenty picks.
    const std::uint32_t untouched = mw::Random(7).NextUInt();
    for (int i = 0; i < 20; ++i) mediator->GetNextQuestNameToStart();
    EXPECT_EQ(mw::Random::Shared().NextUInt(), untouched) << "the traffic and the people would draw differently";
}

}  // namespace
}  // namespace Vornhollow
