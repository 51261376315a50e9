/*
 * Drives the ScreenProxy singleton against a small scene and checks its state and the events it
 * raises. SetUp puts a camera, a touch camera and an input controller on one object and hands the
 * first two to the proxy. Run lets time pass, so that delayed and animated changes take effect.
 * Record writes events into seen_ as text, which lets a test compare the order and number of
 * events in one step.
 */
#include <string>
#include <vector>

#include "Vornhollow/GameFrames.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/vo/Currency.h"
#include "Vornhollow/Scripts/model/vo/PopupToastData.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneTestSupport.h"
#include "engine/scene/TouchCamera.h"
#include "engine/scene/TouchInputController.h"

namespace Vornhollow {
namespace {

// One process a test: the model is a singleton, so each test starts from the state that it leaves.
class ScreenProxyTest : public mw::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        TSequence::KillAll();
        auto& object = mw::GameObject::Create("Main Camera");
        // At 60 up and 60 back with a pitch of 45 degrees, the middle of the view meets the ground
        // at the origin, about 85 units away. The building test places its objects by this.
        object.transform().SetLocalPosition({0, 60, -60});
        object.transform().SetLocalEulerAngles({45, 0, 0});
        screen_.mainCamera = mw::Ref<mw::Camera>(&object.AddComponent<mw::Camera>());
        screen_.mtc = mw::Ref<mw::TouchCamera>(&object.AddComponent<mw::TouchCamera>());
        input_ = &object.AddComponent<mw::TouchInputController>();
        Frames();
    }
    void TearDown() override {
        // Waiting sequences are dropped before the scene is torn down, so that none is left to act
        // on the scene's objects.
        TSequence::KillAll();
        SceneTest::TearDown();
    }
    // As the main-scene root does: the frame, then the frame timer.
    void Run(float seconds) {
        for (int i = 0; i < test::FramesIn(seconds); ++i) {
            Frames();
            TSequence::Update();
        }
    }
    // An int payload is appended to the name, as in "EVENT_HIDE_UI 1"; an empty payload or one of
    // another type leaves the bare name. The type is checked before DataInt reads it. The event
    // name is captured by copy because the listener outlives this call.
    void Record(const std::string& event) {
        screen_.StartListening(event, [this, event](const EventData& data) {
            seen_.push_back(data.data.has_value() && data.data.type() == typeid(int)
                                ? event + " " + std::to_string(data.DataInt())
                                : event);
        });
    }

    ScreenProxy& screen_ = ScreenProxy::instance();
    // Owned by the "Main Camera" object; kept here because the proxy is given no reference to it
    // in SetUp.
    mw::TouchInputController* input_ = nullptr;
    std::vector<std::string> seen_;
};

TEST_F(ScreenProxyTest, MovementLockAppliesTheLastRequestAfterItsDelay) {
    auto& touch = *screen_.mtc;
    screen_.EnableMovement(false);
    Run(0.2f);
    EXPECT_TRUE(touch.enabled());
    screen_.EnableMovement(true);  // replaces the pending lock: the camera is never locked
    Run(0.2f);
    EXPECT_TRUE(touch.enabled());
    // Now 0.9 s have passed since the lock was asked for. The second half shows that a lock takes
    // effect between 0.2 and 0.4 s, so one that was still waiting would be visible here.
    Run(0.5f);
    EXPECT_TRUE(touch.enabled());
    EXPECT_TRUE(screen_.IsMovementEnabled());

    // The blocking screen locks movement through the same kind of delay: still free after 0.2 s,
    // locked by 0.4 s. The lock covers both the touch camera and the input controller.
    screen_.ShowBlockingScreen(true);
    Run(0.2f);
    EXPECT_TRUE(touch.enabled());
    Run(0.2f);
    EXPECT_FALSE(touch.enabled());
    EXPECT_FALSE(input_->enabled());
    EXPECT_FALSE(screen_.IsMovementEnabled());
    screen_.EnableMovement(true);
    Run(0.4f);
    EXPECT_TRUE(touch.enabled());
    EXPECT_TRUE(input_->enabled());
}

TEST_F(ScreenProxyTest, NavigationTogglesAndRaisesOnlyOnChanges) {
    for (const auto& event : {ScreenProxy::EVENT_SHOW_MAINNAV_ELEMENT, ScreenProxy::EVENT_DISABLE_NAV_BUTTON,
                              ScreenProxy::EVENT_ENABLE_NAV_BUTTON, ScreenProxy::EVENT_HIDE_UI})
        Record(event);
    screen_.ShowMainNavElement(2);
    EXPECT_EQ(screen_.CurrentMainNavIndex, 2);
    // Asking for the element that is already shown closes it: the index falls back to -1, while
    // the event still carries 2.
    screen_.ShowMainNavElement(2);
    EXPECT_EQ(screen_.CurrentMainNavIndex, -1);

    screen_.EnableNavButton(ScreenProxy::NAV_INDEX_SATISFACTION, true);  // not disabled: nothing
    screen_.EnableNavButton(ScreenProxy::NAV_INDEX_SATISFACTION, false);
    screen_.EnableNavButton(ScreenProxy::NAV_INDEX_SATISFACTION, false);
    screen_.EnableNavButton(ScreenProxy::NAV_INDEX_SATISFACTION, true);
    screen_.EnableNavButton(3, false);
    // The interface is visible at this point, so showing it changes nothing and raises nothing. Of
    // the three HideUi calls just the first true one is heard.
    screen_.HideUi(false);
    screen_.HideUi(true);
    screen_.HideUi(true);
    // Ten calls leave six entries, since a call that changes no state is silent.
    EXPECT_EQ(seen_, (std::vector<std::string>{"EVENT_SHOW_MAINNAV_ELEMENT 2", "EVENT_SHOW_MAINNAV_ELEMENT 2",
                                               "EVENT_DISABLE_NAV_BUTTON 1000", "EVENT_ENABLE_NAV_BUTTON 1000",
                                               "EVENT_DISABLE_NAV_BUTTON 3", "EVENT_HIDE_UI 1"}));

    // Element 1 is open and button 3 is still disabled here, so the reset has both an index and a
    // set entry to clear.
    screen_.ShowMainNavElement(1);
    screen_.Reset();
    EXPECT_EQ(screen_.CurrentMainNavIndex, -1);
    EXPECT_TRUE(screen_.DisabledNavButtons.empty());
    EXPECT_TRUE(screen_.UiIsHidden);  // the reset leaves the interface as it is
}

TEST_F(ScreenProxyTest, ToastsShowTheFirstTwoAndEveryFourthRequestPerType) {
    std::vector<int> shown;
    // The rule takes the running count of a type, starting at 1: counts 1 and 2 pass, then the
    // multiples of 4.
    for (int n = 1; n <= 13; ++n)
        if (ScreenProxy::ToastCountShows(n)) shown.push_back(n);
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 4, 8, 12}));

    std::vector<int> raised;
    screen_.StartListening(ScreenProxy::EVENT_SHOW_POPUP_TOAST,
                           [&raised](const EventData& e) { raised.push_back(e.Get<PopupToastData>().type); });
    // Four requests reach the counts 1 to 4, of which 1, 2 and 4 are shown; that gives the three
    // leading 1s in raised.
    for (int i = 0; i < 4; ++i) screen_.ShowPopupToast(Currency::SOFT, 0);  // the 3rd is not shown
    screen_.ShowPopupToast(PopupToastData::TYPE_RES, 2);                    // counted apart
    screen_.ShowPopupToast(Currency::IDLE, 0);                              // no toast at all
    EXPECT_EQ(raised, (std::vector<int>{1, 1, 1, 3}));
    // The count includes the request that was not shown. If hidden requests were left out, the
    // count would stay at 3 and the fourth toast would not come.
    EXPECT_EQ(screen_.toastTypeToCount[PopupToastData::TYPE_SC], 4);
}

struct Owner {
    void Act() { ++calls; }
    int calls = 0;
};

// Two actions made from the same object and method compare equal and share one place. Two lambdas
// are distinct even with equal bodies, so the queue holds 1 + 2 = 3 actions.
TEST_F(ScreenProxyTest, EqualWaitingActionsQueueOnce) {
    Owner owner;
    screen_.AddExecuteWhenNoPopupIsPresent(mw::Action(&owner, &Owner::Act));
    screen_.AddExecuteWhenNoPopupIsPresent(mw::Action(&owner, &Owner::Act));
    screen_.AddExecuteWhenNoPopupIsPresent([] {});
    screen_.AddExecuteWhenNoPopupIsPresent([] {});
    EXPECT_EQ(screen_.ExecuteWhenNoPopupIsPresent.size(), 3u);
}

// The 2D and the 3D arrow each remember their own target. Hiding for another object does nothing,
// while hiding for the shared target clears both and raises one event for each.
TEST_F(ScreenProxyTest, TutorialArrowForgetsEachMatchingTarget) {
    Record(ScreenProxy::EVENT_HIDE_TUTORIAL_ARROW);
    auto& target = mw::GameObject::Create("Target");
    auto& other = mw::GameObject::Create("Other");
    screen_.ShowTutorialArrow2D(target);
    screen_.ShowTutorialArrow3D(target);
    screen_.HideTutorialArrow(&other);
    EXPECT_TRUE(seen_.empty());
    screen_.HideTutorialArrow(&target);
    EXPECT_EQ(seen_.size(), 2u);
    EXPECT_FALSE(screen_.currentTutorialArrowTrans2D);
    EXPECT_FALSE(screen_.currentTutorialArrowTrans3D);
}

TEST_F(ScreenProxyTest, ZoomStopsAtTheControllersLimits) {
    auto& touch = *screen_.mtc;
    // Starting 10 above the lower limit, one zoom in is enough to reach zoomMin, where it is held.
    touch.SetZoom(touch.zoomMin + 10);
    screen_.CamZoom(true);
    Run(0.5f);
    EXPECT_FLOAT_EQ(touch.zoom(), touch.zoomMin);
    screen_.CamZoom(false);
    Run(0.5f);
    // One zoom out adds 28 in all and is finished within the half second. The small tolerance
    // allows for rounding in the zoom value.
    EXPECT_NEAR(touch.zoom(), touch.zoomMin + 28, 0.01f);
}

TEST_F(ScreenProxyTest, TickReportsAChangedScreenOnce) {
    // Without this first tick the size of the test screen itself could be reported as a change.
    screen_.OnTick();  // takes in the screen of this test
    Record(ScreenProxy::EVENT_SCREEN_SIZE_CHANGE);
    Record(ScreenProxy::EVENT_SCREEN_TICK);
    screen_.OnTick();
    mw::Screen::Set(1280, 720);
    screen_.OnTick();
    screen_.OnTick();
    // Three recorded ticks give four entries. The size change comes before the tick event of the
    // same call, so tick listeners run after the size listeners.
    EXPECT_EQ(seen_, (std::vector<std::string>{"EVENT_SCREEN_TICK", "EVENT_SCREEN_SIZE_CHANGE", "EVENT_SCREEN_TICK",
                                               "EVENT_SCREEN_TICK"}));
}

TEST_F(ScreenProxyTest, MainCameraGoesAndComesBack) {
    screen_.DeactivateMainCam();
    EXPECT_FALSE(screen_.mainCamera->gameObject().activeSelf());
    screen_.ActivateMainCam();
    EXPECT_TRUE(screen_.mainCamera->gameObject().activeSelf());
    EXPECT_EQ(screen_.GetFocusCenter(), mw::Vec3(0));  // nothing to hit
}

// Each rejected object fails for one reason. "Unbought" stands where "Seen" stands but is
// inactive; "Aside" is far out to the right; "Behind" at z -200 lies about 57 units behind the
// camera plane, as the camera stands at z -60 and looks forward and down.
TEST_F(ScreenProxyTest, BuildingsInViewAreTheBoughtOnesInFrontOfTheCamera) {
    const auto make = [](const char* name, mw::Vec3 at, bool bought) {
        auto& object = mw::GameObject::Create(name);
        object.transform().SetLocalPosition(at);
        object.SetActive(bought);
        return &object.AddComponent<BuildingReferences>();
    };
    auto* seen = make("Seen", {0, 0, 0}, true);
    auto* unbought = make("Unbought", {0, 0, 0}, false);
    auto* behind = make("Behind", {0, 0, -200}, true);
    auto* aside = make("Aside", {500, 0, 0}, true);
    EXPECT_EQ(screen_.GetBuildingsInCameraView({seen, unbought, behind, aside}),
              std::vector<BuildingReferences*>{seen});
}

}  // namespace
}  // namespace Vornhollow
