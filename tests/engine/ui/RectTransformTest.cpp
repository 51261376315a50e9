/*
 * Checks how anchors, pivot, size and position become a rectangle on the canvas, and how the
 * canvas itself fits the window. Each test sets the fields, runs UiSystem::LayoutAll and then
 * reads the results, since the canvas rectangles come from that pass. Canvas coordinates start at
 * the lower left corner, and the first three tests count on a canvas of 1440 x 2560.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/RectTransform.h"

namespace mw {
namespace {

class RectTransformTest : public test::UiTest {};

TEST_F(RectTransformTest, PlacesByAnchorsPivotSizeAndPosition) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Rect expected;  // on the canvas
    };
    // For the top right corner, the anchor is (1440, 2560) and the position moves the pivot to
    // (1400, 2520); taking off 300 x 144 gives (1100, 2376). Where the anchors span the parent,
    // sizeDelta is added to the span: 1440 - 80 = 1360 wide, from 40 to 1400.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {{620, 1230}, {820, 1330}}},
        {"top right corner", {1, 1}, {1, 1}, {1, 1}, {300, 144}, {-40, -40}, {{1100, 2376}, {1400, 2520}}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-80, -80}, {0, 0}, {{40, 40}, {1400, 2520}}},
        {"bar along the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 188}, {0, 20}, {{0, 20}, {1440, 208}}},
        {"pivot below its centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0},
         {100, 100},
         {0, 0},
         {{670, 1280}, {770, 1380}}},
    };
    for (const Case& c : cases) {
        GameObject& object = GameObject::Create(c.name, canvasObject_);
        auto& rect = object.AddComponent<RectTransform>();
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.sizeDelta = c.sizeDelta;
        rect.anchoredPosition = c.anchoredPosition;
        UiSystem::LayoutAll();
        EXPECT_EQ(rect.CanvasRect(), c.expected) << c.name;
    }
}

TEST_F(RectTransformTest, OffsetsMoveOneCornerAndKeepTheOther) {
    GameObject& object = GameObject::Create("Content", canvasObject_);
    auto& rect = object.AddComponent<RectTransform>();
    rect.Stretch();
    rect.SetOffsetMax({0, 100});  // the top reaches 100 beyond the canvas
    // Setting the lower corner must leave the upper one at 100, so the height becomes 2560 + 200.
    rect.SetOffsetMin({0, -100});
    EXPECT_EQ(rect.offsetMin(), Vec2(0, -100));
    EXPECT_EQ(rect.offsetMax(), Vec2(0, 100));
    UiSystem::LayoutAll();
    EXPECT_EQ(rect.CanvasRect(), (Rect{{0, -100}, {1440, 2660}}));
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsRectangleAndScale) {
    GameObject& popup = Box(*canvasObject_, "Popup", {100, 200}, {1340, 1800});
    GameObject& close = GameObject::Create("Close", &popup);
    auto& rect = close.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {1, 1};
    rect.sizeDelta = {116, 116};
    rect.anchoredPosition = {-40, -40};
    UiSystem::LayoutAll();
    // The popup's corner (1340, 1800) less 40 gives the upper right corner, and less another 116
    // the lower left.
    EXPECT_EQ(rect.CanvasRect(), (Rect{{1184, 1644}, {1300, 1760}}));

    // Scaled about its pivot, the lower left corner of the popup stays put.
    popup.transform().SetLocalScale(Vec3(0.5f));
    UiSystem::LayoutAll();
    EXPECT_EQ(RectOf(popup).CanvasRect(), (Rect{{100, 200}, {720, 1000}}));
    // Distances from the popup's corner (100, 200) are halved: 1184 becomes 100 + 1084 / 2 = 642,
    // and 1644 becomes 200 + 1444 / 2 = 922.
    EXPECT_EQ(rect.CanvasRect(), (Rect{{642, 922}, {700, 980}}));
}

TEST_F(RectTransformTest, CanvasFitsTheReferenceIntoAnyWindow) {
    struct Case {
        int width, height;
        float scale;
        Vec2 size;
    };
    // The scale is the smaller of width / 1440 and height / 2560. For 1080 x 2340 these are 0.75
    // and about 0.91, so 0.75 wins and the height grows to 2340 / 0.75 = 3120.
    const Case cases[] = {
        {720, 1280, 0.5f, {1440, 2560}},
        {1080, 2340, 0.75f, {1440, 3120}},                            // a tall phone: more height
        {1920, 1080, 1080.0f / 2560, {1920 * 2560.0f / 1080, 2560}},  // a desktop: more width
    };
    for (const Case& c : cases) {
        Screen::Set(c.width, c.height);
        UiSystem::LayoutAll();
        EXPECT_FLOAT_EQ(canvas_->scaleFactor(), c.scale) << c.width;
        EXPECT_NEAR(canvas_->size().x, c.size.x, 0.01f) << c.width;
        EXPECT_NEAR(canvas_->size().y, c.size.y, 0.01f) << c.width;
    }
    Screen::Set(1080, 2340, 1, {{0, 90}, {1080, 2300}});
    UiSystem::LayoutAll();
    // Insets are in canvas units: 90 pixels / 0.75 = 120 at one end, and the 2340 - 2300 = 40
    // pixels at the other are divided likewise.
    EXPECT_FLOAT_EQ(canvas_->SafeInsets()[0], 120);
    EXPECT_FLOAT_EQ(canvas_->SafeInsets()[1], 40 / 0.75f);
    // Screen y runs downwards, so the bottom row of the window is canvas height 0.
    EXPECT_EQ(canvas_->ScreenToCanvas({540, 2340}), Vec2(720, 0));
}

}  // namespace
}  // namespace mw
