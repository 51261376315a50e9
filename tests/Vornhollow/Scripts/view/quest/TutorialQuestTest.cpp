/*
 * Plays the tutorial from the first building to the paid reward and checks its jobs, navigation
 * strips and popups, including stops, resumes and a change of city. A city starts and stops
 * through screen events, and progress comes from completed tasks or from benches activated in the
 * street model. A finished tutorial is queued to show its popup, which RunQueuedAction advances
 * one step at a time. The reward stays owed in the quest data until that popup closes.
 */
#include <gtest/gtest.h>

#include "Vornhollow/Scripts/view/popups/CommonAlertPopup.h"
#include "Vornhollow/Scripts/view/quest/QuestCityFixture.h"
#include "engine/core/Records.h"

namespace Vornhollow {
namespace {

using enum QuestJobType;
using Subject = QuestElementType;

class Tutorial : public QuestCityTest {
protected:
    void SetUp() override {
        QuestCityTest::SetUp();
        AddMediator();
    }
    void StartCity() { screen.TriggerEvent(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS, 1); }
    void StopCity() { screen.TriggerEvent(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS, 0); }
    void BuyBothBuildings() {
        // Buying one building takes two jobs, selecting its marker and then the purchase, so two
        // rounds complete the first four jobs.
        for (int i = 0; i < 2; ++i) {
            Complete(SELECT_BUILDINGMARKER, Subject::BUILDING);
            Complete(BUY_BUILDING, Subject::ANY);
        }
    }
    void FinishTheTutorial() {
        BuyBothBuildings();
        // Benches are activated in the street model instead of completing their jobs, which relies
        // on the tutorial skipping bench jobs once no bench is left to buy.
        for (StreetElement* bench : benches) StreetProxy::instance().ActivateStreetElement(true, bench->elementUID);
        Complete(SELECT_DISTRICTMARKER, Subject::DISTRICT);
        Complete(SELECT_BUILDINGMARKER, Subject::BUILDING);
        Complete(BUY_BUILDING, Subject::ANY);
    }
    float Cash() { return PlayerProxy::instance().SoftCurrency(); }
    // The popup instance may not exist yet, so it is tested before its content is read.
    bool PopupShown() { return QuestCompletedPopup::instance && QuestCompletedPopup::instance->content->activeSelf(); }
};

TEST_F(Tutorial, ANewPlayerGetsAJobForEveryBuildingAndBenchThenTheNextDistrictWithOnlyTheBuildingsButtonOpen) {
    StartCity();
    ASSERT_TRUE(quests.IsInTutorial());
    std::vector<QuestJobType> types;
    for (const QuestJob& job : quests.container->allQuestJobs) types.push_back(job.type);
    // Two buildings give four jobs, two benches give two, and the next district adds three: nine
    // in all.
    const std::vector<QuestJobType> expected{SELECT_BUILDINGMARKER,
                                             BUY_BUILDING,
                                             SELECT_BUILDINGMARKER,
                                             BUY_BUILDING,
                                             SELECT_STREETELEMENTMARKER,
                                             SELECT_STREETELEMENTMARKER,
                                             SELECT_DISTRICTMARKER,
                                             SELECT_BUILDINGMARKER,
                                             BUY_BUILDING};
    EXPECT_EQ(types, expected);
    const QuestReward reward = *quests.CurrentQuestInfo().reward;
    EXPECT_EQ(reward.karma, 10);
    EXPECT_EQ(reward.hc, 1);
    EXPECT_EQ(reward.sc, 100000);
    EXPECT_FALSE(reward.doubleReward);
    EXPECT_LT(quests.container->timestampCompleted, 0) << "no deadline";
    EXPECT_EQ(screen.DisabledNavButtons, (std::vector<int>{1, 2, 3, 4000, 1000}));
    EXPECT_EQ(Count("QuestMediator No quests defined"), 1);

    EXPECT_EQ(screen.CurrentMainNavIndex, -1);
    Seconds(1.6);
    EXPECT_EQ(screen.CurrentMainNavIndex, ScreenProxy::NAV_BUILDING) << "the buildings strip opens after a moment";
}

TEST_F(Tutorial, TheDelayedStepLeavesAStripThatThePlayerOpenedMeanwhileOpen) {
    StartCity();
    // The player acts before the delayed step is due. When it fires, its strip is already showing
    // and must not be closed by a second request.
    Seconds(0.5);
    screen.ShowMainNavElement(ScreenProxy::NAV_BUILDING);
    Seconds(2);
    EXPECT_EQ(screen.CurrentMainNavIndex, ScreenProxy::NAV_BUILDING);
}

TEST_F(Tutorial, TheBenchStepOpensTheStreetStripAndBenchesBoughtEarlyDoNotStallIt) {
    StartCity();
    // This purchase happens while a building job is current, so it completes no job and leaves two
    // bench jobs for one remaining bench.
    StreetProxy::instance().ActivateStreetElement(true, 11);
    BuyBothBuildings();
    ASSERT_EQ(CurrentJob(), SELECT_STREETELEMENTMARKER);
    EXPECT_FALSE(std::ranges::count(screen.DisabledNavButtons, ScreenProxy::NAV_STREET));
    Seconds(1.6);
    EXPECT_EQ(screen.CurrentMainNavIndex, ScreenProxy::NAV_STREET);

    Complete(SELECT_STREETELEMENTMARKER, Subject::STREETELEMENT);
    ASSERT_EQ(CurrentJob(), SELECT_STREETELEMENTMARKER) << "one bench job left and one bench still to buy";
    // Completing a job by hand left one job for bench 12. Buying that bench removes the last
    // target, so the tutorial moves on to the district.
    StreetProxy::instance().ActivateStreetElement(true, 12);
    EXPECT_EQ(CurrentJob(), SELECT_DISTRICTMARKER) << "no bench is left for the last bench job";
}

TEST_F(Tutorial, EveryBenchBoughtBeforeTheBenchStepSkipsItAtOnce) {
    StartCity();
    for (StreetElement* bench : benches) StreetProxy::instance().ActivateStreetElement(true, bench->elementUID);
    BuyBothBuildings();
    EXPECT_EQ(CurrentJob(), SELECT_DISTRICTMARKER);
}

TEST_F(Tutorial, AStoppedViewKeepsTheTutorialAndOnlyAFinishedOneIsReportedAndPaidOnce) {
    StartCity();
    Complete(SELECT_BUILDINGMARKER, Subject::BUILDING);
    StopCity();
    EXPECT_EQ(Count("attribution: tutorial completed"), 0);
    EXPECT_TRUE(quests.IsInTutorial());
    StartCity();
    EXPECT_EQ(CurrentJob(), BUY_BUILDING) << "resumed where it stopped";
    EXPECT_EQ(quests.container->allQuestJobs.size(), 9u);

    const float cash = Cash();
    const int karma = PlayerProxy::instance().GetKarma();
    // The first building is already selected here. Repeating that step does not match the current
    // purchase job and has no effect, so the helper also works from this point.
    FinishTheTutorial();
    EXPECT_FALSE(quests.IsInTutorial());
    // Three queued steps follow: the mood alert appears, the quest popup is held back while the
    // alert is open, and after Hide it is shown.
    RunQueuedAction();
    ASSERT_TRUE(CommonAlertPopup::instance->content->activeSelf()) << "the bench step's mood alert came first";
    RunQueuedAction();
    EXPECT_FALSE(PopupShown()) << "waits for the alert to close";
    EXPECT_TRUE(tutorial->gameObject().activeSelf()) << "the quest stays until its popup shows";
    CommonAlertPopup::instance->Hide();
    RunQueuedAction();
    ASSERT_TRUE(PopupShown());
    EXPECT_FALSE(tutorial->gameObject().activeSelf());
    EXPECT_EQ(Count("attribution: tutorial completed"), 1);
    EXPECT_FALSE(QuestCompletedPopup::instance->vidButton->activeSelf()) << "the tutorial pays no double";
    EXPECT_EQ(Cash(), cash) << "paid when it closes";

    QuestCompletedPopup::instance->OnCloseButton();
    EXPECT_EQ(Cash(), cash + 100000);
    EXPECT_EQ(PlayerProxy::instance().GetKarma(), karma + 10);
    // Copied before the popup is shown again, since the popup holds the info it is asked to show.
    const QuestInfo again = *QuestCompletedPopup::instance->qi;
    QuestCompletedPopup::instance->Show(again);
    QuestCompletedPopup::instance->OnCloseButton();
    EXPECT_EQ(Cash(), cash + 100000) << "a second showing finds nothing owed";
}

TEST_F(Tutorial, ARewardOwedAtQuitIsPaidAtTheNextStartOfItsCityAndNeverInAnother) {
    StartCity();
    FinishTheTutorial();
    // The state is saved while the reward is owed, before loading the other city replaces the
    // quest data.
    const std::string saved = mw::ToJson(*quests.container);
    screen.ExecuteWhenNoPopupIsPresent.clear();  // the game quit before the popup could show
    const float cash = Cash();

    StopCity();
    quests.ReadData(1, std::nullopt);
    StartCity();
    RunQueuedAction();
    EXPECT_FALSE(PopupShown()) << "the other city owes nothing";

    StopCity();
    quests.ReadData(0, saved);
    StartCity();
    RunQueuedAction();
    ASSERT_TRUE(PopupShown());
    // Hiding the popup pays as well, not just its close button, and afterwards no unpaid quest
    // remains.
    QuestCompletedPopup::instance->Hide();
    EXPECT_EQ(Cash(), cash + 100000);
    EXPECT_EQ(quests.UnpaidCompletedQuest(), nullptr);
}

}  // namespace
}  // namespace Vornhollow
