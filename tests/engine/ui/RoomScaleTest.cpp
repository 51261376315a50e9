/*
 * Runs a table of windows and popup sizes through RoomScale and compares the scale it sets on the
 * popup. Each case builds a holder, which fixes the position and any outer scale, with the popup
 * inside it. One layout pass then has to produce the result.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/RoomScale.h"

// A popup laid out for the phone grows on a wide screen, as far as the room lets it.
namespace mw {
namespace {

class RoomScaleTest : public test::UiTest {};

TEST_F(RoomScaleTest, GrowsOnWideCanvasesWithinTheRoomAndTheLimit) {
    struct Case {
        const char* name;
        Vec2 window;
        Vec2 size;
        float parentScale;
        Vec2 pivotAt;  // on a canvas whose height is 2560
        // The expected values come from the distance between the pivot and the nearer edge, less a
        // margin of 60, over half the popup's height. At height 480 that is (480 - 60) / 380,
        // about 1.11. Results stay between 1 and 1.75: a popup 2600 high would need about 0.94 and
        // keeps 1.
        float expected;
        bool keepInside = true;
    };
    // Sideways 1280 x 720 gives a canvas of about 4551 x 2560 units.
    const Case cases[] = {
        {"a phone held upright keeps the size", {720, 1280}, {1240, 1240}, 1, {720, 1280}, 1},
        {"a long phone keeps it too", {1080, 2400}, {1240, 1240}, 1, {720, 1600}, 1},
        {"sideways, up to the limit", {1280, 720}, {1240, 1240}, 1, {2275, 1280}, 1.75f},
        {"a tall one until it meets the margins", {1280, 720}, {1240, 2200}, 1, {2275, 1280}, (1280 - 60) / 1100.0f},
        {"the opening animation's scale counts", {1280, 720}, {1240, 2200}, 0.9f, {2275, 1280}, 1220 / 990.0f},
        {"low on the screen, the bottom limits it", {1280, 720}, {1240, 760}, 1, {2275, 480}, 420 / 380.0f},
        {"one that does not fit at all stays as laid out", {1280, 720}, {1240, 2600}, 1, {2275, 1280}, 1},
        {"a bar as high as the canvas grows from its edge", {1280, 720}, {1440, 2560}, 1, {2275, 2560}, 1.75f, false},
        {"and keeps its size upright", {720, 1280}, {1440, 2560}, 1, {720, 2560}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::Set(static_cast<int>(c.window.x), static_cast<int>(c.window.y));
        GameObject& holder = GameObject::Create("Holder", canvasObject_);
        auto& holderRect = holder.AddComponent<RectTransform>();
        // With no size and anchored to the canvas's lower left corner, the holder's position is
        // simply a canvas coordinate.
        holderRect.anchorMin = holderRect.anchorMax = {0, 0};
        holderRect.sizeDelta = {0, 0};
        holderRect.anchoredPosition = c.pivotAt;
        holder.transform().SetLocalScale({c.parentScale, c.parentScale, 1});
        GameObject& popup = GameObject::Create("Popup", &holder);
        auto& rect = popup.AddComponent<RectTransform>();
        rect.sizeDelta = c.size;
        popup.AddComponent<RoomScale>().keepInside = c.keepInside;
        UiSystem::LayoutAll();
        EXPECT_NEAR(popup.transform().localScale().x, c.expected, 1e-3f);
        EXPECT_EQ(popup.transform().localScale().y, popup.transform().localScale().x);
        // Removed at once, so the next case starts without this popup on the shared canvas.
        GameObject::DestroyImmediate(holder);
    }
}

}  // namespace
}  // namespace mw
