/*
 * Follows the toast banner through its whole life: request, wait, slide in, stay, slide out, and
 * the ways to cut that short. The banner comes from the real overlay screen file, not from parts
 * made in code. Requests go directly to its handler, then Seconds moves time on and the tests read
 * the content's active flag and vertical position. SetUp must start the mediator, since the banner
 * stays hidden until the city is up.
 */
#include <gtest/gtest.h>

#include "Vornhollow/GameFrames.h"
#include "Vornhollow/Scripts/model/CashBoosterProxy.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/view/common/PopupToastMediator.h"
#include "engine/Engine.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

// The toast banner as the overlay screen builds it, switched on as a city load ends.
namespace Vornhollow {
namespace {

using test::Frames;
using test::Seconds;

class PopupToastMediatorTest : public testing::Test {
protected:
    // The content root is set and the cached scene files are dropped before the build, so the
    // screen is read from the test content. A failed ASSERT here ends SetUp, and the test body is
    // then not run with a null toast.
    void SetUp() override {
        mw::Engine::Reset();
        mw::Resources::SetRoot(MARROWICK_TEST_CONTENT);
        mw::SceneFiles::ClearCache();
        mw::SceneFiles::Build("screens/overlays/Overlays.xml");
        Frames(1);
        auto* canvas = mw::SceneManager::active().FindRoot("OverlayCanvas");
        ASSERT_NE(canvas, nullptr);
        auto* object = canvas->Find("PopupToast");
        ASSERT_NE(object, nullptr);
        toast = object->GetComponent<PopupToastMediator>();
        ASSERT_FALSE(toast->content->activeSelf()) << "hidden until the city is up";
        toast->OnStartUpMediator(true);
    }
    void TearDown() override { mw::Engine::Reset(); }

    float Y() const { return toast->content->GetComponent<mw::RectTransform>()->anchoredPosition.y; }
    // Wraps the data the way an event carries it and calls the handler without sending an event.
    void Request(int type, int data = 0) { toast->OnShowToast(EventData(std::any(PopupToastData{type, data}))); }

    PopupToastMediator* toast = nullptr;
};

TEST_F(PopupToastMediatorTest, SlidesInAfterASecondStaysEightAndLeaves) {
    const float shown = toast->visiblePosition().y;
    const float hidden = toast->invisiblePosition().y;
    EXPECT_FLOAT_EQ(hidden, shown - 200);

    Request(PopupToastData::TYPE_SC);
    EXPECT_TRUE(toast->content->activeSelf());
    EXPECT_FLOAT_EQ(Y(), hidden);
    // Time adds up from the request: hidden at 0.9 s, in place by 1.6 s, still there at 9.4 s and
    // gone by 10.1 s.
    Seconds(0.9f);
    EXPECT_FLOAT_EQ(Y(), hidden);
    Seconds(0.7f);
    EXPECT_FLOAT_EQ(Y(), shown);
    Seconds(7.8f);
    EXPECT_FLOAT_EQ(Y(), shown);
    EXPECT_TRUE(toast->content->activeSelf());
    Seconds(0.7f);
    EXPECT_FALSE(toast->content->activeSelf());
}

TEST_F(PopupToastMediatorTest, ANewRequestRestartsFromTheHiddenPlace) {
    Request(PopupToastData::TYPE_SC);
    Seconds(5);
    Request(PopupToastData::TYPE_HC);
    EXPECT_FLOAT_EQ(Y(), toast->invisiblePosition().y);
    EXPECT_EQ(toast->shownData()->type, PopupToastData::TYPE_HC);
    // This is 11 s after the first request, past the time its toast would have left, but only 6 s
    // into the second.
    Seconds(6);
    EXPECT_TRUE(toast->content->activeSelf()) << "the first toast's end no longer applies";
    EXPECT_FLOAT_EQ(Y(), toast->visiblePosition().y);
}

TEST_F(PopupToastMediatorTest, TheCloseControlSlidesItOutAtOnce) {
    Request(PopupToastData::TYPE_RES, 2);
    Seconds(2);
    toast->content->FindDeep("Close")->GetComponent<mw::Button>()->onClick.Invoke();
    Seconds(0.6f);
    EXPECT_FALSE(toast->content->activeSelf());
    // Long enough to pass every step that the show sequence still had ahead when it was closed.
    Seconds(10);
    EXPECT_FALSE(toast->content->activeSelf()) << "the killed show sequence brings nothing back";
}

TEST_F(PopupToastMediatorTest, ShortOfCashWithTheTutorialBoosterUnusedTheToastPointsToIt) {
    auto& boosters = CashBoosterProxy::instance();
    boosters.ReadData(0, std::nullopt);
    Request(PopupToastData::TYPE_SC);
    EXPECT_FALSE(toast->offersFreeBooster()) << "the new-file gift is not the tutorial's booster";
    // The offer needs three things together: the booster with multiplier 20 in hand, a toast about
    // soft currency, and no booster applied so far. The requests below change one of them at a
    // time.
    boosters.AddCashBooster(boosters.GetHiddenBoosterIdByMult(20), 1);
    Request(PopupToastData::TYPE_HC);
    EXPECT_FALSE(toast->offersFreeBooster());
    Request(PopupToastData::TYPE_SC);
    EXPECT_TRUE(toast->offersFreeBooster());
    // Applies a different booster, so the one with multiplier 20 is still unused, yet the offer
    // ends.
    boosters.ApplyCashBooster(boosters.GetHiddenBoosterIdByMult(4), 1);
    Request(PopupToastData::TYPE_SC);
    EXPECT_FALSE(toast->offersFreeBooster()) << "once any booster ran, the toast is the usual one";
}

TEST_F(PopupToastMediatorTest, AnUnknownTypeShowsNothing) {
    Request(7);
    EXPECT_FALSE(toast->content->activeSelf());
    // With no toast up, a press on its button must not bring the banner out either.
    toast->OnPressButton();
    EXPECT_FALSE(toast->content->activeSelf());
}

TEST_F(PopupToastMediatorTest, ThePositionsAreTakenOnceAndTheBannerListensOnlyWhileTheCityIsUp) {
    const auto shown = toast->visiblePosition();
    Request(PopupToastData::TYPE_SC);
    Seconds(1.2f);  // mid-slide
    // Stopped mid-slide, the banner stands between its two places. If the next start measured
    // again, that passing position would become the visible one.
    toast->OnStartUpMediator(false);
    EXPECT_FALSE(toast->content->activeSelf());
    toast->OnStartUpMediator(true);
    EXPECT_EQ(toast->visiblePosition(), shown);
}

}  // namespace
}  // namespace Vornhollow
