/*
 * Plays the closing sequence of a finished city on a small hand-made flight and the real overlay
 * screen. Progress is set in the player data, a tick event lets the game notice it, and simulated
 * seconds carry the fades and the flight forward. The fireworks mediator and the overlay are
 * joined by events of ScreenProxy, so the tests raise those events and then read the state of both
 * sides. The start-up event has to come before the city is finished, or no sequence plays.
 */
#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/GameFrames.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/view/DefaultPopup.h"
#include "Vornhollow/Scripts/view/map/FireworksMediator.h"
#include "Vornhollow/Scripts/view/overlays/InsideEndSequenceMediator.h"
#include "Vornhollow/TestContent.h"
#include "engine/core/Resources.h"
#include "engine/core/Translations.h"
#include "engine/paths/BezierSplineComponent.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Label.h"

// The end screen of a finished city: the flight over it and the overlay with its reward.
namespace Vornhollow {
namespace {

using test::Seconds;

class EndScreenTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        auto& screen = ScreenProxy::instance();
        ASSERT_TRUE(UseTestContent());
        mw::SceneFiles::Build("screens/overlays/Overlays.xml");
        main = &mw::GameObject::Create("Main Camera").AddComponent<mw::Camera>();
        screen.mainCamera = mw::Ref(main);

        mw::GameObject& root = mw::GameObject::Create("FireworksMediator");
        // The root stays inactive until the paths, speeds, camera and fireworks are assigned, so
        // the mediator becomes active with its fields filled.
        root.SetActive(false);
        flight = &root.AddComponent<FireworksMediator>();
        // Two straight paths at x 0 and x 100, both at height 50 and running from z 0 to z 40. The
        // handles lie on the same line, so z grows along the path, which the movement check relies
        // on. Splines and speeds are matched by index and must be added in pairs.
        for (float x : {0.0f, 100.0f}) {
            auto& path = mw::GameObject::Create("Path", &root).AddComponent<mw::BezierSplineComponent>();
            path.SetLocalSpline(
                mw::BezierSpline({{{x, 50, 0}, {x, 50, 0}, {x, 50, 10}}, {{x, 50, 40}, {x, 50, 30}, {x, 50, 40}}}));
            flight->splines.emplace_back(&path);
            flight->camSpeeds.push_back(0.5f);
        }
        flightCam = &mw::GameObject::Create("FlightCamera", &root).AddComponent<mw::Camera>();
        flight->cam = mw::Ref(flightCam);
        flight->fireworks = mw::Ref(&mw::GameObject::Create("Fireworks", &root));
        root.SetActive(true);
    }
    static void Start() { ScreenProxy::instance().TriggerEvent(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS, 1); }
    // Raises the tick event and moves no time. Time passes through Seconds.
    static void Tick() { ScreenProxy::instance().TriggerEvent(ScreenProxy::EVENT_SCREEN_TICK); }
    InsideEndSequenceMediator& Overlay() {
        return *mw::SceneManager::active()
                    .FindRoot("OverlayCanvas")
                    ->Find("EndScreen")
                    ->GetComponent<InsideEndSequenceMediator>();
    }
    // Only changes the data and raises no event, so the sequence cannot begin before the next
    // Tick.
    void Finish() { PlayerProxy::instance().GetCityPlayerData()->builtProgress = 1; }

    mw::Camera* main = nullptr;
    mw::Camera* flightCam = nullptr;
    FireworksMediator* flight = nullptr;
};

TEST_F(EndScreenTest, ACityFinishedWhilePlayedFliesFromPathToPathUntilTheExit) {
    Seconds(0.1f);
    Start();
    EXPECT_FALSE(flightCam->enabled());
    Finish();
    Tick();
    EXPECT_TRUE(ScreenProxy::instance().UiIsHidden) << "the interface goes at once";
    EXPECT_FALSE(flightCam->enabled());
    // The black needs about a second to close, and the flight camera takes over behind it. The
    // interface is hidden earlier, at the tick itself.
    Seconds(1.1f);
    EXPECT_TRUE(flightCam->enabled()) << "the flight starts under the black";
    EXPECT_TRUE(flight->fireworks->activeSelf());
    EXPECT_EQ(flight->path(), 0);
    EXPECT_TRUE(Overlay().content->activeSelf());
    const mw::Vec3 before = flightCam->transform().position();
    Seconds(0.2f);
    EXPECT_GT(flightCam->transform().position().z, before.z) << "the camera moves along the path";

    Seconds(2.6f);  // 0.5 a second reaches 0.8 after 1.6 s, then a second of fade
    EXPECT_EQ(flight->path(), 1);
    // A path takes 2.6 s in all, so the second one ends about 5.2 s into the flight. This wait
    // brings the flight to about 5.9 s, when the first path is running again.
    Seconds(3);
    EXPECT_EQ(flight->path(), 0) << "after the last path the first comes again";

    // Collecting pays the 10 gems and swaps the collect button for the close button, so the exit
    // is offered after the reward.
    Overlay().Collect();
    EXPECT_EQ(PlayerProxy::instance().HardCurrency(), 10);
    EXPECT_FALSE(Overlay().collectButton->activeSelf());
    EXPECT_TRUE(Overlay().closeButton->activeSelf());
    Overlay().Close();
    // Close needs a little time as well. After 1.1 s the flight, its camera and the overlay are
    // off, and the interface and the main camera are back.
    Seconds(1.1f);
    EXPECT_FALSE(flight->running());
    EXPECT_FALSE(flightCam->enabled());
    EXPECT_FALSE(Overlay().content->activeSelf());
    EXPECT_FALSE(ScreenProxy::instance().UiIsHidden);
    EXPECT_TRUE(main->gameObject().activeSelf());
}

TEST_F(EndScreenTest, ACityFinishedBeforeItWasLoadedPlaysNothing) {
    // The order is the point here: the city is already finished when the start-up event arrives,
    // so the later tick must not count as finishing it.
    Finish();
    Seconds(0.1f);
    Start();
    Tick();
    // Longer than the 1.1 s in which the flight starts in the test above, so a late start would be
    // seen.
    Seconds(1.5f);
    EXPECT_FALSE(flight->running());
    EXPECT_FALSE(ScreenProxy::instance().UiIsHidden);
}

TEST_F(EndScreenTest, TheStartWaitsForTheOpenPopup) {
    Seconds(0.1f);
    Start();
    Finish();
    // While this reference names a popup, the tick must not start the sequence. The finish is not
    // lost: once the reference is emptied, the next tick starts it.
    DefaultPopup::modalPopup = mw::Ref<DefaultPopup>(&mw::GameObject::Create("Popup").AddComponent<DefaultPopup>());
    Tick();
    EXPECT_FALSE(ScreenProxy::instance().UiIsHidden);
    DefaultPopup::modalPopup = {};
    Tick();
    EXPECT_TRUE(ScreenProxy::instance().UiIsHidden);
}

TEST_F(EndScreenTest, TheOverlayOffersTheRewardFirstAndOnlyTheExitOnceItIsCollected) {
    Seconds(0.1f);
    Start();
    auto& overlay = Overlay();
    ScreenProxy::instance().TriggerEvent(ScreenProxy::EVENT_SHOW_ENDSCREEN);
    EXPECT_TRUE(overlay.collectButton->activeSelf());
    EXPECT_FALSE(overlay.closeButton->activeSelf());
    EXPECT_EQ(overlay.collectValue->text(), "10 gems");
    EXPECT_EQ(overlay.screenTitle->text(), "Your city is complete!");
    ScreenProxy::instance().TriggerEvent(ScreenProxy::EVENT_HIDE_ENDSCREEN);
    // The flag is changed while the overlay is hidden, because the buttons are chosen when it is
    // shown again.
    PlayerProxy::instance().GetCityPlayerData()->endRewardCollected = true;
    ScreenProxy::instance().TriggerEvent(ScreenProxy::EVENT_SHOW_ENDSCREEN);
    EXPECT_FALSE(overlay.collectButton->activeSelf());
    EXPECT_TRUE(overlay.closeButton->activeSelf());
}

}  // namespace
}  // namespace Vornhollow
