/*
 * Drives the quest details, quest completed and person popups through the real proxies, with the
 * popup instances already built by the city fixture. A test starts a quest with Start, completes
 * its tasks by uid with Tap, and reads what the popup then shows. The popups react to proxy events
 * and to the screen tick, so a test that moves the clock has to trigger the tick before it looks.
 * Proxies are singletons, so quests and people started in one step of a test remain until that
 * step or a later one removes them.
 */
#include <gtest/gtest.h>

#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/view/popups/quest/PeopleQuestPopup.h"
#include "Vornhollow/Scripts/view/popups/quest/QuestDetailsPopup.h"
#include "Vornhollow/Scripts/view/quest/QuestCityFixture.h"
#include "engine/ui/Label.h"

namespace Vornhollow {
namespace {

using enum QuestJobType;

class QuestPopups : public QuestCityTest {
protected:
    void SetUp() override {
        QuestCityTest::SetUp();
        details = QuestDetailsPopup::instance.TryGet();
        ASSERT_NE(details, nullptr);
    }
    /// A quest of `jobs` jobs of `tasks` tasks each, with an hour to do it.
    void Start(int jobs, int tasks, int secs = 3600) {
        // Task uids are 1 + j * 10 + t, so the second job's first task is 11 and its second 12.
        // They stay distinct across jobs as long as a job has no more than ten tasks.
        std::vector<QuestJob> list;
        for (int j = 0; j < jobs; ++j) {
            QuestJob& job = list.emplace_back(CLICK_QUEST_ELEMENT);
            for (int t = 0; t < tasks; ++t) job.AddTask(QuestElementType::HAT, 1 + j * 10 + t);
        }
        QuestInfo info;
        info.questTitleKey = "quest_hats_title";
        info.reward = QuestReward{.karma = 10, .sc = 500};
        info.secToComplete = secs;
        quests.SetNewCurrentQuest("Quest_Hats", std::move(list), info);
    }
    // Completes a task by the uid that Start gave it, so the order of taps must follow the order
    // of the jobs.
    void Tap(int uid) { quests.CompleteTask(CLICK_QUEST_ELEMENT, QuestElementType::HAT, uid); }
    bool Shown() { return details->content->activeSelf(); }

    QuestDetailsPopup* details = nullptr;
};

// With a single job the progress is its task count, 1/4 after one tap. With three jobs of one
// task, two finished jobs give 2/3, shown as 66%: the fraction is cut, not rounded to 67.
TEST_F(QuestPopups, TheDetailsTitleCountsTheTasksOfTheJobOrElseThePercentOfTheQuest) {
    Start(1, 4);
    Tap(1);
    EXPECT_EQ(QuestDetailsPopup::Progress(), "1/4");
    quests.RemoveCurrentQuest();
    Start(3, 1);
    Tap(1);
    Tap(11);
    EXPECT_EQ(QuestDetailsPopup::Progress(), "66%");
    details->Show();
    EXPECT_EQ(details->questTitle->text(), "[Quest/quest_hats_title] (66%)");
}

// The popup is closed here by three routes: the last job ending, the clock running low, and a
// quest that has no time to show.
TEST_F(QuestPopups, TheDetailsPopupClosesWhenTheQuestEndsOrItsTimeRunsOut) {
    Start(2, 1);
    details->Show();
    screen.TriggerEvent(ScreenProxy::EVENT_SCREEN_TICK);
    EXPECT_TRUE(Shown());
    Tap(1);
    EXPECT_TRUE(Shown()) << "progress refreshes it";
    Tap(11);
    EXPECT_FALSE(Shown()) << "a finished quest leaves nothing to show";
    EXPECT_FALSE(quests.HasCurrentQuest());

    // One task and 30 seconds: the clock at kNow + 29 leaves a single second, and the tick is what
    // makes the popup notice.
    Start(1, 1, 30);
    details->Show();
    ASSERT_TRUE(Shown());
    mw::Time::SetWallClock(kNow + 29);
    screen.TriggerEvent(ScreenProxy::EVENT_SCREEN_TICK);
    EXPECT_FALSE(Shown()) << "under two seconds left";

    quests.RemoveCurrentQuest();
    quests.SetNewCurrentQuest(QuestProxy::QUEST_NAME_TUTORIAL, QuestTutorial1::BuildJobs(),
                              QuestTutorial1::TutorialInfo());
    details->Show();
    screen.TriggerEvent(ScreenProxy::EVENT_SCREEN_TICK);
    EXPECT_FALSE(Shown()) << "the tutorial has no time left to show";
}

TEST_F(QuestPopups, TheDoubleButtonWithoutAVideoShakesAndPaysNothingUntilClosed) {
    Start(1, 1);
    Tap(1);
    auto& popup = *QuestCompletedPopup::instance;
    popup.Show(*quests.UnpaidCompletedQuest());
    // Read after the popup opens and before either button, so both comparisons below measure the
    // presses alone.
    const float cash = PlayerProxy::instance().SoftCurrency();
    ASSERT_FALSE(PlayerProxy::instance().AdsReady());
    popup.OnDoubleIncomeByVid();
    EXPECT_TRUE(popup.content->activeSelf());
    EXPECT_EQ(PlayerProxy::instance().SoftCurrency(), cash);
    popup.OnCloseButton();
    // The 500 is the soft currency reward set in Start, paid once and not doubled.
    EXPECT_EQ(PlayerProxy::instance().SoftCurrency(), cash + 500);
}

TEST_F(QuestPopups, ThePersonPopupClosesWhenItsPersonLeavesAndLetsTheOthersWalkOn) {
    auto& people = PeopleProxy::instance();
    auto person = PeopleProxy::GetNewPeopleData("M_police_01");
    auto other = PeopleProxy::GetNewPeopleData("F_civilian_01");
    people.AddPerson(person);
    people.AddPerson(other);
    auto& figure = mw::GameObject::Create("M_police_01");
    auto* popup = PeopleQuestPopup::instance.TryGet();
    ASSERT_NE(popup, nullptr);
    std::vector<int> resumed;
    // Collects the uid carried by each resume event, which tells a popup that was closed from one
    // whose person left.
    people.StartListening(PeopleProxy::EVENT_RESUME_PEOPLE,
                          [&](const EventData& ed) { resumed.push_back(ed.DataInt()); });

    popup->Show(person->peopleUid(), figure, CLICK_QUEST_ELEMENT, QuestElementType::POLICESTUFF);
    EXPECT_EQ(popup->professionText->text(), "[Quest/profession_police]");
    EXPECT_TRUE(popup->Portrait().shown());
    people.RemovePerson(other);
    EXPECT_TRUE(popup->content->activeSelf()) << "someone else left";
    popup->OnButton();
    EXPECT_FALSE(popup->content->activeSelf()) << "picked for the job, the person leaves and the popup with them";
    EXPECT_FALSE(popup->Portrait().shown());
    EXPECT_EQ(people.GetPeopleData(person->peopleUid()), nullptr);
    EXPECT_TRUE(resumed.empty()) << "a person who left walks on nowhere";

    // Closing by the button leaves the person in the city, so here the resume event must name
    // them.
    auto third = PeopleProxy::GetNewPeopleData("M_civilian_02");
    people.AddPerson(third);
    popup->Show(third->peopleUid(), figure, CLICK_QUEST_ELEMENT, QuestElementType::POLICESTUFF);
    popup->OnCloseButton();
    EXPECT_EQ(resumed, std::vector<int>{third->peopleUid()});
}

}  // namespace
}  // namespace Vornhollow
