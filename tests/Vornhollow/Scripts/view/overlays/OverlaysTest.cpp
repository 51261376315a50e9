/*
 * Runs the full-screen overlays from their real screen file and checks when they appear and go
 * away. The tests call the mediators' handlers directly with a payload, let simulated time pass
 * and read whether the content is shown. Much of it is about timers that overlap or are cut short:
 * a second request during a fade, a pause that kills the running sequences, and a blocking screen
 * that lifts itself.
 */
#include <gtest/gtest.h>

#include "Vornhollow/GameFrames.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/view/overlays/BlackFadeInOutMediator.h"
#include "Vornhollow/Scripts/view/overlays/CircleOpener.h"
#include "Vornhollow/Scripts/view/overlays/LoadingCityMediator.h"
#include "Vornhollow/Scripts/view/overlays/UIBlockingMediator.h"
#include "engine/Engine.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiImage.h"

// The full-screen overlays as the overlay screen builds them.
namespace Vornhollow {
namespace {

using test::Frames;
using test::Seconds;

class OverlaysTest : public testing::Test {
protected:
    void SetUp() override {
        mw::Engine::Reset();
        mw::Resources::SetRoot(MARROWICK_TEST_CONTENT);
        mw::SceneFiles::ClearCache();
        mw::SceneFiles::Build("screens/overlays/Overlays.xml");
        // One frame runs before the canvas is looked up, so the screen has had its first update
        // when a test begins.
        Frames(1);
        canvas = mw::SceneManager::active().FindRoot("OverlayCanvas");
        ASSERT_NE(canvas, nullptr);
    }
    void TearDown() override { mw::Engine::Reset(); }

    // The name must be a child of the canvas that carries a T, because both lookups are used
    // without a check.
    template <class T>
    T& View(const char* name) const {
        return *canvas->Find(name)->GetComponent<T>();
    }
    // The value is stored as an int, and a std::any gives its value back only for the exact type.
    static EventData Payload(int value) { return EventData(std::any(value)); }

    mw::GameObject* canvas = nullptr;
};

TEST_F(OverlaysTest, ASecondFadeRestartsFromClear) {
    auto& fade = View<BlackFadeInOutMediator>("BlackFade");
    const auto& black = *fade.content->GetComponent<mw::Graphic>();
    EXPECT_FALSE(fade.content->activeSelf());

    fade.FadeOut();
    Seconds(0.5f);
    EXPECT_TRUE(fade.content->activeSelf());
    EXPECT_GT(black.color.a, 0.3f);
    // The second request comes at 0.5 s and starts the fade again. It is therefore black at 1.5 s
    // and gone at 2.5 s, whereas the first fade alone would have been black at 1 s and already
    // clearing at 1.5 s.
    fade.FadeOut();
    Seconds(1);
    EXPECT_NEAR(black.color.a, 1, 1e-3) << "black 1.5 s after the first request";
    Seconds(1.1f);
    EXPECT_FALSE(fade.content->activeSelf()) << "clear again 2.5 s after it";
}

TEST_F(OverlaysTest, APauseOrAStartUpSignalHidesTheFadeAtOnce) {
    auto& fade = View<BlackFadeInOutMediator>("BlackFade");
    fade.FadeOut();
    Seconds(0.5f);
    fade.OnDestroyedTweens(EventData::EMPTY());
    EXPECT_FALSE(fade.content->activeSelf());
    // Longer than what was left of the fade, so a tween that had survived would have shown itself.
    Seconds(2);
    EXPECT_FALSE(fade.content->activeSelf()) << "the killed fade never comes back";
}

TEST_F(OverlaysTest, EachBlockingShowLiftsItselfTwoSecondsLater) {
    auto& blocking = View<UIBlockingMediator>("UIBlocking");
    blocking.OnStartUpMediator(true);
    blocking.OnShowBlockingScreen(Payload(1));
    EXPECT_TRUE(blocking.content->activeSelf());
    Seconds(1.5f);
    // A payload of 0 hides the screen at once but leaves the first show's timer running. That
    // timer is due at 2 s, so the second show, made at 1.5 s, is already gone at 2.1 s instead of
    // lasting until 3.5 s.
    blocking.OnShowBlockingScreen(Payload(0));
    EXPECT_FALSE(blocking.content->activeSelf());
    blocking.OnShowBlockingScreen(Payload(1));
    Seconds(0.6f);
    EXPECT_FALSE(blocking.content->activeSelf()) << "the first show's routine ends the second show early";
}

TEST_F(OverlaysTest, TheLoaderSpinsWhileTheCityIsUp) {
    auto& blocking = View<UIBlockingMediator>("UIBlocking");
    blocking.OnStartUpMediator(true);
    blocking.OnShowBlockingScreen(Payload(1));
    const float before = blocking.loader->transform().localEulerAngles().z;
    Seconds(0.25f);
    EXPECT_NE(blocking.loader->transform().localEulerAngles().z, before);
}

TEST_F(OverlaysTest, TheLoadingScreenShowsOnceForACityAndGoesWhenItIsLoaded) {
    auto& loading = View<LoadingCityMediator>("LoadingCity");
    EXPECT_FALSE(loading.content->activeSelf());
    // A payload of -1 stands for no city, and it is also what shownCity returns once loading is
    // over.
    loading.OnPrepareLoadCity(Payload(-1));
    EXPECT_FALSE(loading.content->activeSelf());

    loading.OnPrepareLoadCity(Payload(2));
    EXPECT_TRUE(loading.content->activeSelf());
    EXPECT_FLOAT_EQ(loading.progressBar->fillAmount, LoadingCityMediator::kStartFill);
    // Set by hand as a mark: a second start for the same city would put the bar back to
    // kStartFill.
    loading.progressBar->fillAmount = 0.6f;
    loading.OnPrepareLoadCity(Payload(2));
    EXPECT_FLOAT_EQ(loading.progressBar->fillAmount, 0.6f) << "the same city again changes nothing";

    loading.OnLoadedCity(EventData::EMPTY());
    EXPECT_FALSE(loading.content->activeSelf());
    EXPECT_EQ(loading.shownCity(), -1);
}

TEST_F(OverlaysTest, APauseWhileLoadingKeepsTheBarFollowingTheLoad) {
    auto& loading = View<LoadingCityMediator>("LoadingCity");
    loading.OnPrepareLoadCity(Payload(1));
    EXPECT_EQ(TSequence::Count(), 1u);
    mw::Engine::SetPaused(true);
    // The sequence that moves the bar is lost here, so the mediator has to start a new one when
    // the pause ends. There must be exactly one again, not two.
    TSequence::KillAll();  // what a pause does to every sequence
    mw::Engine::SetPaused(false);
    EXPECT_EQ(TSequence::Count(), 1u) << "the bar's updates start again";
    loading.OnLoadedCity(EventData::EMPTY());
    // The count is read after one more frame, which lets the ended sequence leave the list.
    Frames(1);
    EXPECT_EQ(TSequence::Count(), 0u);
}

TEST_F(OverlaysTest, TheIrisOpensOnceAndGoes) {
    auto& iris = View<CircleOpener>("CircleOpener");
    EXPECT_TRUE(iris.content->activeSelf()) << "it covers the city from the start";
    iris.OnStartUpMediator(true);
    // The opening starts below zero, so the iris is still closed on the first frames and shows the
    // city a little later.
    EXPECT_LT(iris.opening(), 0);
    Seconds(0.5f);
    EXPECT_GT(iris.opening(), 0);
    // After 1.1 s the object has left the canvas, so iris must not be used from here on.
    Seconds(0.6f);
    EXPECT_EQ(canvas->Find("CircleOpener"), nullptr);
}

TEST_F(OverlaysTest, APauseDuringTheIrisUncoversTheCity) {
    auto& iris = View<CircleOpener>("CircleOpener");
    iris.OnStartUpMediator(true);
    // The pause falls in the middle of the opening. The iris is not resumed afterwards but removed
    // within one frame, so the city cannot stay covered.
    Seconds(0.3f);
    mw::Engine::SetPaused(true);
    mw::Engine::SetPaused(false);
    Frames(1);
    EXPECT_EQ(canvas->Find("CircleOpener"), nullptr);
}

}  // namespace
}  // namespace Vornhollow
