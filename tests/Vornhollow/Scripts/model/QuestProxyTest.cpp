/*
 * Follows a quest from its start through task reports to completion or timeout, and through saving
 * and reading back. The fixture empties the model and notes three of its events, and Start clears
 * those notes, so a test sees just what happens after its quest began. Tests then report work
 * through CompleteTask, or move the wall clock and call OnTick, and look at the container and the
 * noted events. Saved state is the container turned to JSON and handed back to ReadData as text.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Vornhollow/GameReset.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "engine/core/Records.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"

namespace Vornhollow {
namespace {

using enum QuestJobType;
using Subject = QuestElementType;

/// The quest model of city 0, read from no file, with the save store in memory, with the clock at a fixed second and
/// the events it raised noted.
class Quests : public testing::Test {
protected:
    static constexpr int kNow = 1700000000;

    void SetUp() override {
        test::ResetGame(kNow);
        proxy.ReadData(0, std::nullopt);
        // Cleared so that a flag found set later comes from the test's own steps.
        proxy.dirty = false;
        // The lambda copies the pointer, which leads to the class's own constant and so stays good
        // after this list is gone.
        for (const auto* name :
             {&QuestProxy::EVENT_SETUP_NEW_QUEST, &QuestProxy::EVENT_JOB_PROGRESS, &QuestProxy::EVENT_REMOVE_QUEST}) {
            proxy.StartListening(*name, [this, name](const EventData& ed) {
                events.push_back(*name);
                // A completed quest sends its info with the event and a timed-out one sends
                // nothing, which is how the tests tell the two endings apart.
                if (*name == QuestProxy::EVENT_REMOVE_QUEST) removedWithInfo.push_back(ed.data.has_value());
            });
        }
    }
    void TearDown() override { test::ResetGame(); }

    static QuestJob Job(QuestJobType type, std::vector<std::pair<Subject, int>> tasks) {
        QuestJob job(type);
        for (const auto& [subject, uid] : tasks) job.AddTask(subject, uid);
        return job;
    }
    static QuestInfo Info(int secs = 3600) {
        QuestInfo info;
        info.questTitleKey = "quest_dogs_title";
        info.reward = QuestReward{.karma = 10, .hc = 1, .sc = 5000};
        info.secToComplete = secs;
        return info;
    }
    // The notes are cleared after the start, so expected event lists begin with the first report
    // or tick.
    void Start(std::vector<QuestJob> jobs, int secs = 3600) {
        proxy.SetNewCurrentQuest("Quest_Dogs", std::move(jobs), Info(secs));
        events.clear();
    }
    // Ask only for a quest that has already ended: completion and timeout both leave an entry, and
    // a timeout leaves its count at 0.
    int Count(const std::string& name) { return proxy.container->GetQuestCompletedData(name)->countCompleted; }

    QuestProxy& proxy = QuestProxy::instance();
    std::vector<std::string> events;
    std::vector<bool> removedWithInfo;
};

TEST_F(Quests, WildcardsMatchOnEitherSideAndOnlyTheCurrentJobAdvances) {
    struct Case {
        QuestJob job;
        QuestJobType reported;
        Subject subject;
        int uid;
        bool matches;
        // The uid the task should hold after the report. A task open to any uid takes over the
        // reported one, so -1 becomes 7, while a task with uid 5 keeps it even when the report
        // says -1.
        int storedUid;
    };
    const std::vector<Case> cases{
        {Job(ANY, {{Subject::BUILDING, 5}}), BUY_BUILDING, Subject::BUILDING, 5, true, 5},
        {Job(BUY_BUILDING, {{Subject::BUILDING, 5}}), ANY, Subject::BUILDING, 5, true, 5},
        {Job(BUY_BUILDING, {{Subject::BUILDING, 5}}), UNLOCK, Subject::BUILDING, 5, false, 5},
        {Job(BUY_BUILDING, {{Subject::ANY, 5}}), BUY_BUILDING, Subject::HAT, 5, true, 5},
        {Job(BUY_BUILDING, {{Subject::HAT, 5}}), BUY_BUILDING, Subject::ANY, 5, true, 5},
        {Job(BUY_BUILDING, {{Subject::HAT, 5}}), BUY_BUILDING, Subject::BUILDING, 5, false, 5},
        {Job(BUY_BUILDING, {{Subject::HAT, 5}}), BUY_BUILDING, Subject::HAT, -1, true, 5},
        {Job(BUY_BUILDING, {{Subject::HAT, -1}}), BUY_BUILDING, Subject::HAT, 7, true, 7},
        {Job(BUY_BUILDING, {{Subject::HAT, 5}}), BUY_BUILDING, Subject::HAT, 7, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "job " << static_cast<int>(c.job.type) << " reported "
                                        << static_cast<int>(c.reported) << " uid " << c.uid);
        // The second job is still open after each case and a start is refused while a quest runs,
        // so the model must be emptied first. The listeners outlast the reset.
        proxy.Reset();
        proxy.ReadData(0, std::nullopt);
        // The extra job keeps the quest from ending, so a match raises one progress event and no
        // removal.
        Start({c.job, Job(UNLOCK, {{Subject::DISTRICT, -1}})});
        proxy.CompleteTask(c.reported, c.subject, c.uid);
        const QuestTask& task = proxy.container->allQuestJobs[0].tasks[0];
        EXPECT_EQ(task.completed, c.matches);
        EXPECT_EQ(task.questTaskElementUid, c.storedUid);
        EXPECT_EQ(events.size(), c.matches ? 1u : 0u);
    }

    // A report that fits only the second job does nothing while the first is open.
    proxy.Reset();
    proxy.ReadData(0, std::nullopt);
    Start({Job(BUY_BUILDING, {{Subject::BUILDING, 5}}), Job(UNLOCK, {{Subject::DISTRICT, -1}})});
    proxy.CompleteTask(UNLOCK, Subject::DISTRICT, 3);
    EXPECT_FALSE(proxy.container->allQuestJobs[1].tasks[0].completed);
    EXPECT_TRUE(events.empty());
}

TEST_F(Quests, TheLastTaskReportsProgressThenEndsTheQuestWithItsInfoAndHistory) {
    Start({Job(BUY_BUILDING, {{Subject::ANY, -1}, {Subject::ANY, -1}})});
    // Both tasks would accept this report, but one report completes one task, hence 1 of 2 and a
    // progress of 0.5.
    proxy.CompleteTask(BUY_BUILDING, Subject::ANY, 3);
    EXPECT_FLOAT_EQ(proxy.CalculateCurrentProgress(), 0.5f);
    std::vector<std::string> seenInRemove;
    // The info has to travel in the event itself, since the quest is no longer the current one
    // once it has ended.
    proxy.StartListening(QuestProxy::EVENT_REMOVE_QUEST, [&](const EventData& ed) {
        seenInRemove.push_back(ed.DataRecord<QuestInfo>()->questTitleKey);
    });
    proxy.CompleteTask(BUY_BUILDING, Subject::ANY, 4);

    // The final report raises its own progress event before the removal, so listeners see the full
    // progress first.
    const std::vector<std::string> expected{QuestProxy::EVENT_JOB_PROGRESS, QuestProxy::EVENT_JOB_PROGRESS,
                                            QuestProxy::EVENT_REMOVE_QUEST};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(removedWithInfo, std::vector<bool>{true});
    EXPECT_EQ(seenInRemove, std::vector<std::string>{"quest_dogs_title"});
    EXPECT_FALSE(proxy.HasCurrentQuest());
    EXPECT_EQ(proxy.RunningQuestName(), "");
    EXPECT_EQ(Count("Quest_Dogs"), 1);
    EXPECT_TRUE(proxy.dirty);
    ASSERT_NE(proxy.UnpaidCompletedQuest(), nullptr);
}

TEST_F(Quests, StartingWhileAQuestRunsIsRefusedAndChangesNothing) {
    Start({Job(BUY_BUILDING, {{Subject::ANY, -1}})});
    EXPECT_THROW(proxy.SetNewCurrentQuest("Quest_Hats", Job(UNLOCK, {{Subject::DISTRICT, -1}}), Info()),
                 std::logic_error);
    // The old name and job are still in place, so the refusal comes before any of the new quest is
    // stored.
    EXPECT_EQ(proxy.RunningQuestName(), "Quest_Dogs");
    EXPECT_EQ(proxy.CurrentQuestJob()->type, BUY_BUILDING);
}

TEST_F(Quests, TheDeadlinePassesOneSecondAfterItsSecondWithoutReward) {
    Start({Job(BUY_BUILDING, {{Subject::ANY, -1}})}, 10);
    // The deadline second itself still belongs to the quest: at kNow + 10 there are 0 seconds left
    // and it runs on, and the tick at kNow + 11 ends it.
    mw::Time::SetWallClock(kNow + 10);
    proxy.OnTick();
    EXPECT_TRUE(proxy.HasCurrentQuest());
    EXPECT_EQ(proxy.GetSecLeft(), 0);
    mw::Time::SetWallClock(kNow + 11);
    // Checked before the tick on purpose: a late report no longer matches even though the quest
    // has not been removed yet.
    EXPECT_FALSE(proxy.CompareCurrentJob(BUY_BUILDING, Subject::ANY, -1));
    proxy.OnTick();
    EXPECT_EQ(removedWithInfo, std::vector<bool>{false});
    EXPECT_EQ(proxy.container->completedQuests[0].lastTimeoutTimestamp, kNow + 11);
    EXPECT_EQ(Count("Quest_Dogs"), 0);
    EXPECT_EQ(proxy.UnpaidCompletedQuest(), nullptr);
}

TEST_F(Quests, TheLongestDeadlineWrapsToNoneWithoutOverflowing) {
    Start({Job(BUY_BUILDING, {{Subject::ANY, -1}})}, 2147483647);
    EXPECT_LT(proxy.container->timestampCompleted, 0);
    // The sum 3847483647 does not fit in 32 bits and wraps to -447483649. It is worked out in 64
    // bits here so that the expected value does not overflow itself. A negative deadline means
    // none, so no seconds are shown and later ticks leave the quest running.
    EXPECT_EQ(proxy.container->timestampCompleted, std::int64_t{kNow} + 2147483647 - 4294967296LL);
    EXPECT_EQ(proxy.GetSecLeft(), 0);
    mw::Time::SetWallClock(kNow + 1000000);
    proxy.OnTick();
    EXPECT_TRUE(proxy.HasCurrentQuest());
}

TEST_F(Quests, AQuestThatRanOutWhileClosedIsTimedOutOnReadSilently) {
    Start({Job(BUY_BUILDING, {{Subject::ANY, -1}})}, 60);
    // The text must be taken before the reset, which empties the container it is made from.
    const std::string saved = mw::ToJson(*proxy.container);
    proxy.Reset();
    proxy.dirty = false;
    mw::Time::SetWallClock(kNow + 61);
    proxy.ReadData(0, saved);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(proxy.RunningQuestName(), "");
    EXPECT_EQ(proxy.container->completedQuests[0].lastTimeoutTimestamp, kNow + 61);
    // The timeout found while reading is recorded in memory but does not mark the model as
    // changed.
    EXPECT_FALSE(proxy.dirty);
}

TEST_F(Quests, TheFileKeepsTheRunningQuestAndItsUnpaidReward) {
    Start({Job(BUY_BUILDING, {{Subject::ANY, -1}}), Job(UNLOCK, {{Subject::DISTRICT, -1}})});
    proxy.CompleteTask(BUY_BUILDING, Subject::ANY, 12);
    const std::string running = mw::ToJson(*proxy.container);
    // The enums are saved as numbers, here 53 for BUY_BUILDING and 1 for the ANY subject, so
    // renumbering them would change what existing saves mean. The uid is the reported 12, no
    // longer the wildcard.
    EXPECT_NE(running.find(R"("runningQuestName":"Quest_Dogs","completedQuests":[],"collectables":[],)"
                           R"("allQuestJobs":[{"type":53,"tasks":[{"questTaskSubject":1,"questTaskElementUid":12,)"
                           R"("completed":true,)"),
              std::string::npos)
        << running;
    proxy.ReadData(0, running);
    // The current job follows from the completed flags that were read: the first job is done, so
    // the second is open.
    EXPECT_EQ(proxy.CurrentQuestJob()->type, UNLOCK);

    proxy.CompleteTask(UNLOCK, Subject::DISTRICT, -1);
    proxy.ReadData(0, mw::ToJson(*proxy.container));
    ASSERT_NE(proxy.UnpaidCompletedQuest(), nullptr);
    // The reward can be taken once, even after a reload; the second call comes back empty.
    const auto reward = proxy.TakeUnpaidReward();
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->sc, 5000);
    EXPECT_FALSE(proxy.TakeUnpaidReward());

    proxy.ReadData(0, R"({"runningQuestName":"Quest_Dogs","allQuestJobs":[{"type":53,"tasks":[{}]}]})");
    EXPECT_EQ(proxy.RunningQuestName(), "") << "a running quest without its presentation cannot be shown";

    proxy.ReadData(0, "not json");
    EXPECT_EQ(proxy.RunningQuestName(), "");
    EXPECT_TRUE(proxy.container->completedQuests.empty());
}

TEST_F(Quests, CollectablesAreAddedAsCopiesAndRemovedOnlyWhenPresent) {
    QuestJob job(CLICK_QUEST_ELEMENT);
    // AddTask returns the stored task, so the field is set in place. Each of these three tasks
    // gives another copy of 28.
    for (int i = 0; i < 3; ++i) job.AddTask(Subject::HAT, 1 + i).addCollectableAfterCompletion = 28;
    job.AddTask(Subject::HAT, 9).removeCollectableAfterCompletion = 17;
    job.AddTask(Subject::HAT, 10).removeCollectableAfterCompletion = 28;
    Start({job});
    EXPECT_EQ(proxy.CountMaxCollectables(), 3);
    proxy.CompleteTask(CLICK_QUEST_ELEMENT, Subject::HAT, 1);
    proxy.CompleteTask(CLICK_QUEST_ELEMENT, Subject::HAT, 2);
    proxy.CompleteTask(CLICK_QUEST_ELEMENT, Subject::HAT, 9);
    // Task 9 takes away 17, which is not held, so both copies of 28 stay.
    EXPECT_EQ(proxy.container->collectables, (std::vector<int>{28, 28}));
    proxy.CompleteTask(CLICK_QUEST_ELEMENT, Subject::HAT, 10);
    // Removing 28 drops one copy and leaves the other, which is reported as a HAT. Four of five
    // tasks are done by now, hence 0.8.
    EXPECT_EQ(proxy.GetCurrentCollectables(), std::vector<Subject>{Subject::HAT});
    EXPECT_FLOAT_EQ(proxy.CalculateCurrentProgress(), 0.8f);
}

TEST_F(Quests, TheLastCompletedQuestCountsAlsoInTheSecondItEnded) {
    QuestDataContainer data;
    EXPECT_EQ(data.GetLastCompletedQuest(), nullptr);
    // A timeout makes an entry for the quest but does not count as a completion, so there is still
    // no last completed quest.
    data.AddTimeoutQuest("Quest_Hats", kNow - 5);
    EXPECT_EQ(data.GetLastCompletedQuest(), nullptr);
    data.AddCompletedQuest("Quest_Dogs", kNow - 100);
    data.AddCompletedQuest("Quest_Hats", kNow);
    ASSERT_NE(data.GetLastCompletedQuest(), nullptr);
    EXPECT_EQ(data.GetLastCompletedQuest()->questName, "Quest_Hats");
    // The timeout and the later completion of Quest_Hats share one entry, whose last timestamp is
    // the newer of the two.
    EXPECT_EQ(data.completedQuests.size(), 2u);
    EXPECT_EQ(data.completedQuests[0].LastTimestamp(), kNow);
}

}  // namespace
}  // namespace Vornhollow
