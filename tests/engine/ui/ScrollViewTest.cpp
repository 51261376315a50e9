/*
 * Drives a scroll view with simulated pointer and wheel input and checks where the content ends
 * up. The fixture builds the view once for each test, and its helpers turn canvas points into
 * window points and play whole drags. Input is followed by frames, in which the view handles it
 * and moves the content. Positions are read as the distance scrolled down from the top.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/scene/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"

namespace mw {
namespace {

// Holds for the window of 720 x 1280: canvas (400, 300) becomes (200, 1130), since the window
// counts y downwards.
Vec2 Screen(Vec2 canvas) { return {canvas.x / 2, 1280 - canvas.y / 2}; }

// A viewport 600 x 1000 with content 3000 high, its top at the viewport's top, and a button at the top of the content.
class ScrollViewTest : public test::UiTest {
protected:
    void SetUp() override {
        test::UiTest::SetUp();
        GameObject& view = Box(*canvasObject_, "View", {100, 100}, {700, 1100});
        view.AddComponent<Panel>();
        view.AddComponent<RectMask>();
        scroll_ = &view.AddComponent<ScrollView>();
        GameObject& content = GameObject::Create("Content", &view);
        auto& rect = content.AddComponent<RectTransform>();
        // Anchored and pivoted at the top edge, the content has position 0 at the top and 3000 -
        // 1000 = 2000 at the bottom.
        rect.anchorMin = {0, 1};
        rect.anchorMax = {1, 1};
        rect.pivot = {0.5f, 1};
        rect.sizeDelta = {0, 3000};
        content.AddComponent<Panel>();
        scroll_->content = rect;
        content_ = &rect;
        // Given within the content, whose lower edge starts at 1100 - 3000 = -1900. On the canvas
        // the button therefore spans 200 to 560 across and 900 to 1032 up.
        GameObject& buy = Box(content, "Buy", {100, 2800}, {460, 2932});
        buy.AddComponent<Panel>();
        buy.AddComponent<Button>().onClick.AddListener([this] { ++clicks_; });
        // Lays everything out before the first input arrives.
        Frames();
    }
    // Moves in equal steps with a frame after each, so the view can measure a speed. The last step
    // already reaches the end point, and the release adds no movement.
    void Drag(Vec2 from, Vec2 to, int steps) {
        Input::PointerDown(1, Screen(from), false);
        Frames();
        for (int i = 1; i <= steps; ++i) {
            Input::PointerMove(1, Screen(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps))));
            Frames();
        }
        Input::PointerUp(1, Screen(to));
        Frames();
    }
    float Top() const { return content_->anchoredPosition.y; }

    ScrollView* scroll_ = nullptr;
    RectTransform* content_ = nullptr;
    int clicks_ = 0;
};

TEST_F(ScrollViewTest, FollowsTheFingerAlongItsAxisOnly) {
    // Without inertia the content stays where the finger left it, which allows exact comparisons.
    scroll_->inertia = false;
    Input::PointerDown(1, Screen({400, 300}), false);
    Frames();
    Input::PointerMove(1, Screen({450, 700}));
    Frames();
    // The full 400 counts, including the part moved before the press was recognised as a drag. The
    // 50 sideways are ignored.
    EXPECT_FLOAT_EQ(Top(), 400);
    EXPECT_FLOAT_EQ(content_->anchoredPosition.x, 0);
    Input::PointerUp(1, Screen({450, 700}));
    Frames(30);
    EXPECT_FLOAT_EQ(Top(), 400);
    // The normalized position is 1 at the top and 0 at the bottom, so 400 of 2000 gives 0.8.
    EXPECT_NEAR(scroll_->normalizedPosition().y, 1 - 400.0f / 2000, 1e-4f);
}

TEST_F(ScrollViewTest, TheWheelOverTheViewScrollsStepByStepAndStopsAtTheEnds) {
    Input::Wheel(-3, Screen({400, 600}));  // towards the player: further down the content
    Frames();
    EXPECT_FLOAT_EQ(Top(), 3 * scroll_->wheelStep);
    Input::Wheel(-3, Screen({900, 600}));  // beside the view: nothing
    Frames();
    EXPECT_FLOAT_EQ(Top(), 3 * scroll_->wheelStep);
    Input::Wheel(50, Screen({400, 600}));
    Frames();
    EXPECT_FLOAT_EQ(Top(), 0);  // the top edge holds
}

TEST_F(ScrollViewTest, GlidesAfterAFlingSlowsDownAndStops) {
    Drag({400, 200}, {400, 600}, 4);  // 100 units a frame
    const float released = Top();
    EXPECT_GT(scroll_->velocity().y, 1000);
    Frames(10);
    const float later = Top();
    EXPECT_GT(later, released + 200);
    const float speed = scroll_->velocity().y;
    Frames(10);
    EXPECT_LT(scroll_->velocity().y, speed);
    Frames(300);
    // The speed has to reach exactly zero, not just become small.
    EXPECT_EQ(scroll_->velocity().y, 0);
    EXPECT_LE(Top(), 2000);
}

TEST_F(ScrollViewTest, PulledPastAnEdgeItGivesLessAndSpringsBack) {
    Input::PointerDown(1, Screen({400, 800}), false);
    Frames();
    Input::PointerMove(1, Screen({400, 200}));  // 600 down, past the top edge
    Frames();
    EXPECT_LT(Top(), 0);
    // Resistance lets the content follow by less than the 600 the finger moved.
    EXPECT_GT(Top(), -600);
    Input::PointerUp(1, Screen({400, 200}));
    Frames(30);
    EXPECT_NEAR(Top(), 0, 1e-3f);

    // With no elasticity the content is back at the edge by the end of the drag, without the 30
    // frames the spring was given above.
    scroll_->elasticity = 0;
    Drag({400, 800}, {400, 200}, 2);
    EXPECT_NEAR(Top(), 0, 1e-3f);
}

TEST_F(ScrollViewTest, APressThatMovesOffAButtonScrollsInsteadOfClicking) {
    bool began = false;
    scroll_->onBeginDrag.AddListener([&began] { began = true; });
    // Ten units across and five up are too little to start a drag, so the press still counts as a
    // click.
    Drag({300, 950}, {310, 955}, 1);  // a tap on the button
    EXPECT_EQ(clicks_, 1);
    EXPECT_FALSE(began);
    scroll_->inertia = false;
    Drag({300, 950}, {300, 1350}, 4);
    // The count stays at 1 because the press has turned into a scroll.
    EXPECT_EQ(clicks_, 1);
    EXPECT_TRUE(began);
    EXPECT_FLOAT_EQ(Top(), 400);
}

TEST_F(ScrollViewTest, JumpsToANormalizedPosition) {
    scroll_->SetNormalizedPosition({0, 0});
    Frames();
    EXPECT_FLOAT_EQ(Top(), 2000);
    scroll_->SetNormalizedPosition({0, 0.75f});
    Frames();
    // A quarter of the way down: (1 - 0.75) * 2000.
    EXPECT_FLOAT_EQ(Top(), 500);
    // A jump leaves no speed behind, so the content does not glide on from it.
    EXPECT_EQ(scroll_->velocity(), Vec2(0, 0));
}

}  // namespace
}  // namespace mw
