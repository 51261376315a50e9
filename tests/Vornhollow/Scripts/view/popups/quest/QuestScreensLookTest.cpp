/*
 * Draws the quest bar, the completed and details popups and the tutorial hand on every screen of
 * the look fixture, then measures the result. SetUp fixes the clock, empties the player and quest
 * data and builds the quest canvas; a test then starts a quest, opens a view, draws some frames
 * and only then checks positions and sizes. Quest data reaches the views through the QuestProxy
 * singleton, while the hand takes its targets from ScreenProxy, where a control and a thing in the
 * city can be set at once.
 */
#include <gtest/gtest.h>

#include "Vornhollow/PopupLookFixture.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/view/hud/TopQuestBarMediator.h"
#include "Vornhollow/Scripts/view/popups/quest/QuestCompletedPopup.h"
#include "Vornhollow/Scripts/view/popups/quest/QuestDetailsPopup.h"
#include "Vornhollow/Scripts/view/quest/all/QuestTutorial1.h"
#include "Vornhollow/Scripts/view/tutorial/TutorialMediator.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TouchCamera.h"
#include "engine/services/Services.h"

// The quest bar and popups drawn from their screen files on the shipped screens and languages: nothing sticks out,
// no text is cut, and every button is big enough for a finger.
namespace Vornhollow {
namespace {

using look::ExpectTappable;
using look::ExpectWhole;

class QuestScreensLookTest : public PopupLookTest {
protected:
    void SetUp() override {
        PopupLookTest::SetUp();
        // A skip raised in the base SetUp returns only from that function, so this one has to stop
        // by itself before it touches the screen.
        if (IsSkipped()) return;
        // A fixed time of day keeps the quest's remaining time, and with it the snapshots, the
        // same from run to run.
        mw::Time::Reset(1700000000);
        // Player and quest data are emptied before the canvas is built, so its views find no quest
        // left by an earlier test in the singletons.
        PlayerProxy::instance().ReadData(std::nullopt);
        quests.ReadData(0, std::nullopt);
        mw::SceneFiles::Build("screens/quests/QuestCanvas.xml");
        // The overlays start closed over everything, as before a city has loaded.
        if (auto* overlays = mw::SceneManager::active().FindRoot("OverlayCanvas")) overlays->SetActive(false);
        Draw();
    }
    /// A dog quest of one job with three dogs to find, one found, and a giver from the street.
    static QuestInfo DogQuest() {
        // Starts from the tutorial's info and replaces giver, reward and time, so the title key is
        // still the tutorial's. That is why the details test expects quest_tutorial1_title for a
        // dog quest.
        QuestInfo info = QuestTutorial1::TutorialInfo();
        info.peopleNameKey = info.peopleImage = "female_2";
        info.reward = QuestReward{.karma = 10, .hc = 1, .sc = 7400};
        info.secToComplete = 3600;
        return info;
    }
    void StartDogQuest() {
        // Uids 1 to 3 make three tasks and completing uid 2 leaves one of three done, the 1/3 that
        // the title and the bar are checked for.
        QuestJob job(QuestJobType::CLICK_QUEST_ELEMENT);
        for (int uid = 1; uid <= 3; ++uid)
            job.AddTask(QuestElementType::ANIMAL_DOG, uid).addCollectableAfterCompletion = 17;
        quests.SetNewCurrentQuest("Quest_Dogs", job, DogQuest());
        quests.CompleteTask(QuestJobType::CLICK_QUEST_ELEMENT, QuestElementType::ANIMAL_DOG, 2);
    }
    void DrawFor(int frames) {
        for (int i = 0; i < frames; ++i) Draw();
    }

    QuestProxy& quests = QuestProxy::instance();
};

// The same popup instance is shown for two rewards in turn, so the video button has to follow the
// doubleReward flag of the current one and not keep the state of the one before.
TEST_P(QuestScreensLookTest, TheCompletedPopupShowsTheThanksAndTheRewardWhole) {
    auto* popup = QuestCompletedPopup::instance.TryGet();
    ASSERT_NE(popup, nullptr);
    for (const QuestInfo& info : {QuestTutorial1::TutorialInfo(), DogQuest()}) {
        popup->Show(info);
        // The popup is measured after a hundred frames, as it stands then and not as it looks in
        // its first frame.
        DrawFor(100);
        Snapshot(info.reward->doubleReward ? "QuestCompletedPopup.double" : "QuestCompletedPopup");
        ExpectWhole(*popup->content, *popup->content->FindDeep("Frame"));
        ExpectTappable(*popup->content->FindDeep("Collect"));
        EXPECT_EQ(popup->vidButton->activeSelf(), info.reward->doubleReward);
        // The size is checked only when the button is offered, since a reward without doubling
        // leaves it inactive.
        if (info.reward->doubleReward) ExpectTappable(*popup->vidButton);
        popup->Hide();
    }
}

TEST_P(QuestScreensLookTest, TheDetailsPopupShowsGiverWordsRewardAndFinds) {
    StartDogQuest();
    auto* popup = QuestDetailsPopup::instance.TryGet();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    DrawFor(20);
    Snapshot("QuestDetailsPopup");
    ExpectWhole(*popup->content, *popup->content->FindDeep("Frame"));
    ExpectTappable(*popup->content->FindDeep("Hint"));
    EXPECT_EQ(popup->questTitle->text(), Text("Quest/quest_tutorial1_title") + " (1/3)");
}

TEST_P(QuestScreensLookTest, TheQuestBarFoldsAndUnfoldsWithinTheScreen) {
    auto* canvas = mw::SceneManager::active().FindRoot("QuestCanvas");
    ASSERT_NE(canvas, nullptr);
    auto& bar = *canvas->Find("TopQuestBar")->GetComponent<TopQuestBarMediator>();
    QuestJob job(QuestJobType::SELECT_BUILDINGMARKER);
    job.AddTask(QuestElementType::BUILDING, -1);
    // The quest is set before the bar starts, so the bar finds it at start-up and shows its
    // content, still folded.
    quests.SetNewCurrentQuest(QuestProxy::QUEST_NAME_TUTORIAL, job, QuestTutorial1::TutorialInfo());
    bar.OnStartUpMediator(true);
    DrawFor(3);
    ASSERT_TRUE(bar.content->activeSelf());
    EXPECT_FALSE(bar.IsExpanded());
    ExpectTappable(*bar.content->FindDeep("Hint"));
    ExpectTappable(*bar.content->FindDeep("Fold"));
    ExpectWhole(*bar.content, *bar.container);

    bar.OnExpandButton();
    DrawFor(3);
    Snapshot("TopQuestBar.tutorial");
    EXPECT_TRUE(bar.IsExpanded());
    EXPECT_FALSE(bar.progressBar->activeSelf()) << "the tutorial keeps its bar hidden";
    ExpectWhole(*bar.content, *bar.container);

    // The tutorial quest is taken away before the dog quest replaces it, and Refresh then makes
    // the bar read the new one.
    quests.RemoveCurrentQuest();
    StartDogQuest();
    bar.Refresh();
    bar.OnExpandButton();
    DrawFor(3);
    Snapshot("TopQuestBar.dogs");
    EXPECT_TRUE(bar.progressBar->activeSelf());
    EXPECT_TRUE(bar.collectablesContainer->activeSelf()) << "three dogs to find";
    ExpectWhole(*bar.content, *bar.container);
    EXPECT_EQ(bar.progressText->text(), Text("progress") + " 1/3");
}

// Walks the hand through its choice of target: a control alone, a city object beside it, a modal
// popup over both, and then the hiding of one target or of both.
TEST_P(QuestScreensLookTest, TheHandPointsAboveAControlAndAThingInTheCityWins) {
    auto* root = mw::SceneManager::active().FindRoot("QuestCanvas");
    auto* hands = mw::SceneManager::active().FindRoot("TutorialCanvas");
    ASSERT_TRUE(root && hands);
    auto& bar = *root->Find("TopQuestBar")->GetComponent<TopQuestBarMediator>();
    auto& hand = *hands->Find("TutorialArrow")->GetComponent<TutorialMediator>();
    StartDogQuest();
    bar.OnStartUpMediator(true);
    hand.OnStartUpMediator(true);
    EXPECT_FALSE(hand.content->activeSelf()) << "nothing to point at";

    mw::GameObject& hint = *bar.content->FindDeep("Hint");
    auto& screen = ScreenProxy::instance();
    screen.ShowTutorialArrow2D(hint);
    DrawFor(3);
    Snapshot("TutorialArrow");
    ASSERT_TRUE(hand.content->activeSelf());
    // A lambda and not a stored rectangle, because the hand moves between the checks and its area
    // must be read anew.
    const auto pointer = [&] { return hand.arrowContainer->GetComponent<mw::RectTransform>()->CanvasRect(); };
    const mw::Rect hintArea = hint.GetComponent<mw::RectTransform>()->CanvasRect();
    // The middle of the button's upper edge: canvas y grows upwards, so max.y is the top, and the
    // hand's lower edge is expected there within one unit.
    const mw::Vec2 target(hintArea.Center().x, hintArea.max.y);
    EXPECT_NEAR((pointer().min.x + pointer().max.x) / 2, target.x, 1);
    EXPECT_NEAR(pointer().min.y, target.y, 1) << "the fingertip on the button's upper edge, not on what is above it";

    mw::GameObject& eye = mw::GameObject::Create("Eye");
    auto& camera = eye.AddComponent<mw::Camera>();
    // Fifty up and fifty back with a pitch of 45 degrees looks straight at the origin, so a house
    // left at its default position is in view.
    eye.transform().SetPosition({0, 50, -50});
    eye.transform().SetEulerAngles({45, 0, 0});
    screen.mainCamera = &camera;
    mw::GameObject& house = mw::GameObject::Create("House");
    screen.ShowTutorialArrow3D(house);
    DrawFor(3);
    const auto* canvas = hands->GetComponent<mw::Canvas>();
    // World position to screen pixels, then pixels to canvas units, because the hand is laid out
    // in canvas units and the two differ with the canvas scale.
    const mw::Vec3 pixel = camera.WorldToScreenPoint(house.transform().position());
    const mw::Vec2 point = canvas->ScreenToCanvas({pixel.x, pixel.y});
    EXPECT_NEAR(pointer().min.y, point.y + TutorialMediator::OFFSET_3D, 1) << "the city's target wins";

    // Under a popup the hand points at the popup's control, and without one it waits.
    auto& details = *QuestDetailsPopup::instance;
    // Making a popup modal turns the preference round: the control set by ShowTutorialArrow2D,
    // which was still remembered beneath the house, becomes the target again.
    DefaultPopup::modalPopup = mw::Ref<DefaultPopup>(&details);
    DrawFor(1);
    EXPECT_NEAR(pointer().min.y, target.y, 1);
    // Only the control's reference is emptied; the house stays set, which is why the hand comes
    // back once no popup is modal.
    screen.currentTutorialArrowTrans2D = {};
    DrawFor(1);
    EXPECT_FALSE(hand.arrowContainer->activeSelf()) << "what the popup hides is not pointed at";
    DefaultPopup::modalPopup = {};
    DrawFor(1);
    EXPECT_TRUE(hand.arrowContainer->activeSelf());
    screen.ShowTutorialArrow2D(hint);

    // With an object given, only that target is dropped and the control keeps the hand shown. The
    // call without one drops both.
    screen.HideTutorialArrow(&house);
    EXPECT_TRUE(hand.content->activeSelf()) << "the control is still pointed at";
    screen.HideTutorialArrow();
    EXPECT_FALSE(hand.content->activeSelf());
}

// Showing a target that is out of view moves the camera once. After that the player may look
// elsewhere, and only another ShowTutorialArrow3D moves it again, even for the same object.
TEST_P(QuestScreensLookTest, ACityTargetOutOfViewBringsTheCameraToItOnceEachTimeItIsShown) {
    auto& hand =
        *mw::SceneManager::active().FindRoot("TutorialCanvas")->Find("TutorialArrow")->GetComponent<TutorialMediator>();
    hand.OnStartUpMediator(true);
    mw::GameObject& eye = mw::GameObject::Create("Eye");
    eye.transform().SetPosition({0, 50, -50});
    eye.transform().SetEulerAngles({45, 0, 0});
    auto& screen = ScreenProxy::instance();
    screen.mainCamera = &eye.AddComponent<mw::Camera>();
    screen.mtc = &eye.AddComponent<mw::TouchCamera>();
    // The bounds reach well past the target at (300, 0, 200), so they don't hold the camera back
    // from it.
    screen.mtc->SetBounds({-1000, -1000}, {1000, 1000});
    // Viewport coordinates run from 0 to 1 across the screen; z must be positive as well, because
    // a point behind the camera can also fall within that range.
    const auto inView = [&](const mw::GameObject& object) {
        const mw::Vec3 at = screen.mainCamera->WorldToViewportPoint(object.transform().position());
        return at.z > 0 && at.x > 0 && at.x < 1 && at.y > 0 && at.y < 1;
    };
    mw::GameObject& far = mw::GameObject::Create("Far");
    far.transform().SetPosition({300, 0, 200});
    ASSERT_FALSE(inView(far));
    screen.ShowTutorialArrow3D(far);
    // Ninety frames give the camera time to travel before the view is judged.
    DrawFor(90);
    EXPECT_TRUE(inView(far)) << "the hand would point off the screen";

    // The player looks away: the hand does not pull the camera back until its target is shown anew.
    screen.mtc->CenterOn({0, 0, 0});
    // Thirty frames with the target still set: a hand that kept pulling would have moved the
    // camera by then.
    DrawFor(30);
    EXPECT_FALSE(inView(far));
    screen.ShowTutorialArrow3D(far);
    DrawFor(90);
    EXPECT_TRUE(inView(far));
    // ScreenProxy outlives the test, so the target and both camera references are given up here,
    // before the objects they name go away.
    screen.HideTutorialArrow();
    screen.mainCamera = {};
    screen.mtc = {};
}

// Runs each test above once for every entry of look::Screens(), with look::Name supplying the
// test's suffix.
INSTANTIATE_TEST_SUITE_P(Screens, QuestScreensLookTest, look::Screens(), look::Name);

}  // namespace
}  // namespace Vornhollow
