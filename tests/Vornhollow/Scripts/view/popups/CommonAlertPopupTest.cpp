/*
 * Builds the popup canvas from its screen file and drives the one CommonAlertPopup in it. A test
 * opens the alert with Show and chained calls, then presses buttons through their onClick or sends
 * ticks by hand, and reads back what is visible and which callbacks ran. The main rule under test
 * is the order on a press: the alert hides, its hide callback runs, and then the button's
 * callback. The alert and the modal popup are static references, so the fixture clears them around
 * each test.
 */
#include <gtest/gtest.h>

#include "../../../LogCapture.h"
#include "Vornhollow/Scripts/view/common/IdleTimeProgressBarSmall.h"
#include "Vornhollow/Scripts/view/popups/CommonAlertPopup.h"
#include "engine/Engine.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

// The alert as the game's popup layer builds it from its screen file.
namespace Vornhollow {
namespace {

// A timer whose remaining time the test sets directly. The alert asks it again on each tick, so
// changing seconds between ticks stands for time passing.
class Countdown : public ITimerDelegate {
public:
    explicit Countdown(int seconds) : seconds(seconds) {}
    int GetSeconds() override { return seconds; }
    int seconds;
};

class CommonAlertPopupTest : public testing::Test {
protected:
    void SetUp() override {
        mw::Engine::Reset();
        // These statics outlive the engine's scene; left alone, they could still refer to the
        // popup of the test before.
        DefaultPopup::modalPopup = {};
        CommonAlertPopup::instance = {};
        mw::Resources::SetRoot(MARROWICK_TEST_CONTENT);
        mw::SceneFiles::ClearCache();
        mw::SceneFiles::Build("screens/popups/PopupCanvas.xml");
        // One frame lets the components start, and starting is what fills
        // CommonAlertPopup::instance. If that fails, the assertion below keeps the test body from
        // running with a null alert.
        mw::Engine::Frame(1.0 / 30, 0, 0, 0);
        ASSERT_TRUE(CommonAlertPopup::instance) << "the alert keeps itself as the instance when it starts";
        alert = CommonAlertPopup::instance.TryGet();
    }
    void TearDown() override {
        DefaultPopup::modalPopup = {};
        CommonAlertPopup::instance = {};
        mw::Engine::Reset();
    }

    // Opening and closing switch the content; the alert's own object is not what is looked at.
    bool Shown() const { return alert->content->activeSelf(); }
    // Goes through the button's own click event, so the wiring between button and alert is tested
    // along with the callback.
    static void Press(const mw::Ref<CommonAlertButton>& button) {
        button->GetComponent<mw::Button>()->onClick.Invoke();
    }
    std::vector<std::string> ShownButtons() const {
        std::vector<std::string> names;
        // This fixed order is the order of the names in the result, whatever the layout on screen.
        for (const auto* button : {&alert->buttonSc, &alert->buttonHc, &alert->buttonText, &alert->buttonBuild,
                                   &alert->buttonVid, &alert->buttonBooster})
            if ((*button)->gameObject().activeSelf()) names.push_back((*button)->gameObject().name());
        return names;
    }

    CommonAlertPopup* alert = nullptr;
};

// The alert must be closed first: if it closed after the callback, it would shut the alert that
// the callback has just opened.
TEST_F(CommonAlertPopupTest, APressClosesTheAlertBeforeItsCallbackRuns) {
    int calls = 0;
    alert->Show("Not enough cash")
        .ShowOkButton(
            [&](CommonAlertButton&) {
                ++calls;
                EXPECT_FALSE(Shown());
                EXPECT_FALSE(DefaultPopup::modalPopup);
                alert->Show("Again");  // a callback may open the alert anew
            },
            true);
    EXPECT_EQ(alert->desc->text(), "Not enough cash");
    EXPECT_EQ(ShownButtons(), std::vector<std::string>{"ButtonText"});

    Press(alert->buttonText);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(DefaultPopup::modalPopup, alert);
    EXPECT_EQ(alert->desc->text(), "Again");
    EXPECT_TRUE(ShownButtons().empty()) << "a new alert starts without the old buttons";
}

// Persistence holds against button presses alone; OnCloseButton still closes the alert and ends
// it.
TEST_F(CommonAlertPopupTest, PersistKeepsTheAlertOpenForEveryPress) {
    int calls = 0;
    alert->Show("Finish now?")
        .PersistPopupWhenButtonIsPressed()
        .ShowHcButton(
            "finish", 5, [&](auto&) { ++calls; }, true);
    Press(alert->buttonHc);
    Press(alert->buttonHc);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(Shown());
    alert->OnCloseButton();
    EXPECT_FALSE(alert->persists()) << "persistence lasts until the alert hides";
}

// The ok and confirm buttons are the same buttonText, so the second call replaces the callback of
// the first.
TEST_F(CommonAlertPopupTest, TheLastTextButtonCallOfAChainDecides) {
    int ok = 0;
    int confirm = 0;
    alert->Show("Quit?").ShowOkButton([&](auto&) { ++ok; }, true).ShowConfirmButton([&](auto&) { ++confirm; }, true);
    Press(alert->buttonText);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(confirm, 1);
}

TEST_F(CommonAlertPopupTest, AButtonWithoutCallbackOnlyCloses) {
    alert->Show("Hello").ShowRegularButton("fine", nullptr, true);
    Press(alert->buttonText);
    EXPECT_FALSE(Shown());
}

// Show on an open alert first hides the old one, which runs its callback and drops it. Closing the
// second alert therefore leaves the count at 1.
TEST_F(CommonAlertPopupTest, TheHideCallbackRunsOnceAlsoWhenAnotherAlertReplacesIt) {
    int hidden = 0;
    alert->Show("First").SetHideCallback([&] { ++hidden; });
    alert->Show("Second");
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(Shown());
    alert->OnCloseButton();
    EXPECT_EQ(hidden, 1);
}

// A hide callback that cleans up can count on running before the button's action starts something
// new.
TEST_F(CommonAlertPopupTest, TheHideCallbackRunsBeforeTheButtonsCallback) {
    std::vector<std::string> order;
    alert->Show("Pay?")
        .SetHideCallback([&] { order.emplace_back("hide"); })
        .ShowScButton(
            "pay", 100, [&](auto&) { order.emplace_back("press"); }, true);
    Press(alert->buttonSc);
    EXPECT_EQ(order, (std::vector<std::string>{"hide", "press"}));
}

// The replaced callback is dropped without being run, so anything that depended on it does not
// happen.
TEST_F(CommonAlertPopupTest, ASecondHideCallbackReplacesTheFirstWithAnError) {
    LogCapture log;
    int first = 0;
    int second = 0;
    alert->Show("x").SetHideCallback([&] { ++first; }).SetHideCallback([&] { ++second; });
    alert->OnCloseButton();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // Opening and closing also write the popup log line, which has no city to read here; only the overwrite counts.
    const auto overwrites = std::ranges::count_if(
        log.errors, [](const std::string& e) { return e.find("will overwrite an existing hideCallback") != e.npos; });
    EXPECT_EQ(overwrites, 1);
}

// With 2 seconds left the tick does nothing. At 0 the next tick completes, and the tick after that
// must not complete again although the timer still reads 0.
TEST_F(CommonAlertPopupTest, ACountdownAtZeroCompletesOnceOnTheNextTick) {
    auto countdown = std::make_shared<Countdown>(2);
    int completed = 0;
    alert->Show("Building").ShowTimerCountdown(countdown, [&] { ++completed; });
    EXPECT_TRUE(alert->timerContainer->activeSelf());
    alert->OnTick(EventData::EMPTY());
    EXPECT_EQ(completed, 0);
    countdown->seconds = 0;
    alert->OnTick(EventData::EMPTY());
    alert->OnTick(EventData::EMPTY());
    EXPECT_EQ(completed, 1);
}

// The time left when the timer is shown, 40, counts as the whole. The bar is then 1 - left / 40:
// 30 left gives 0.25, 10 gives 0.75 and 0 gives 1.
TEST_F(CommonAlertPopupTest, TheCountdownsBarFillsAsItsTimeRunsOut) {
    auto countdown = std::make_shared<Countdown>(40);
    alert->Show("Building").ShowTimerCountdown(countdown, [] {});
    const mw::UiImage& fill = *alert->timerProgressBar->progressBarCurrent;
    EXPECT_FLOAT_EQ(fill.fillAmount, 0);
    for (const auto& [left, filled] : {std::pair{30, 0.25f}, {10, 0.75f}, {0, 1.0f}}) {
        countdown->seconds = left;
        alert->OnTick(EventData::EMPTY());
        EXPECT_FLOAT_EQ(fill.fillAmount, filled) << left << " seconds left";
    }
}

// The timer already stands at 0, so a tick would complete it if the alert still held it. Hiding
// has to let go of both the timer and its callback.
TEST_F(CommonAlertPopupTest, ATickAfterTheAlertHidHasNoTimerToRead) {
    alert->Show("Building").ShowTimerCountdown(std::make_shared<Countdown>(0), [] { FAIL() << "hidden alerts end"; });
    alert->OnCloseButton();
    EXPECT_NO_THROW(alert->OnTick(EventData::EMPTY()));
    EXPECT_FALSE(alert->timerContainer->activeSelf());
}

// The pictures share one container. The fire goes without the background and the mood picture
// needs it, so each call has to set the background for itself.
TEST_F(CommonAlertPopupTest, OnePictureShowsAtATime) {
    alert->Show("Fire!").ShowFireImage(true);
    EXPECT_TRUE(alert->topImageContainer->activeSelf());
    EXPECT_TRUE(alert->imageFire->activeSelf());
    EXPECT_FALSE(alert->topImageBackground->enabled());

    alert->ShowMoodImage(true, 5);
    EXPECT_TRUE(alert->imageMood->activeSelf());
    EXPECT_TRUE(alert->topImageBackground->enabled());

    // A new alert must clear the pictures of the last one, or they would appear beside an
    // unrelated text.
    alert->Show("Next");
    EXPECT_FALSE(alert->topImageContainer->activeSelf());
    EXPECT_FALSE(alert->imageFire->activeSelf());
    EXPECT_FALSE(alert->imageMood->activeSelf());
}

// The cross has to release modalPopup as well as hide the content; otherwise a closed alert would
// still count as the open popup.
TEST_F(CommonAlertPopupTest, TheCloseCrossClosesIt) {
    alert->Show("x");
    alert->cancelButton->GetComponent<mw::Button>()->onClick.Invoke();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(DefaultPopup::modalPopup);
}

}  // namespace
}  // namespace Vornhollow
