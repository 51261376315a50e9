/*
 * Draws with UiRenderer into an offscreen framebuffer of 400 x 300 and judges the result by its
 * pixels and the number of draw calls. SetUp() clears the buffer and begins a frame, the test
 * draws, and Finish() ends the frame and reads the buffer back. Pixels may only be checked after
 * Finish(). The scale is 1, so units are pixels, with the origin at the lower left and y upwards.
 */
#include <cmath>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "OffscreenGl.h"
#include "TestFonts.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTexture.h"

namespace mw {
namespace {

constexpr std::uint32_t kBackground = 0x9CD158;
constexpr std::uint32_t kCream = 0xFFF1D6;
constexpr std::uint32_t kInk = 0x38305A;
constexpr std::uint32_t kRed = 0xEE5350;
constexpr std::uint32_t kBuy = 0x2FA83F;
constexpr std::uint32_t kBuyLip = 0x1C7530;

class UiRendererTest : public testing::Test {
protected:
    void SetUp() override {
        // The skip returns from SetUp() with renderer_ still null, and the test body is not run.
        // TearDown() still is, and resetting a null pointer does nothing.
        if (!gl_.Ready()) GTEST_SKIP() << gl_.Why();
        renderer_ = std::make_unique<UiRenderer>();
        gl_.Clear(kBackground);
        renderer_->Begin({gl_.Width(), gl_.Height()}, 1);
    }
    // Lets the renderer go while gl_ is still there.
    void TearDown() override { renderer_.reset(); }

    // With MARROWICK_SNAPSHOTS naming a folder, each test leaves a picture of what it drew there.
    void Finish() {
        // The order matters: End() completes the frame, and Read() fetches the pixels that Pixel()
        // and SavePng() then use.
        renderer_->End();
        gl_.Read();
        if (const char* folder = std::getenv("MARROWICK_SNAPSHOTS")) {
            const auto* test = testing::UnitTest::GetInstance()->current_test_info();
            gl_.SavePng(std::string(folder) + "/" + test->test_suite_name() + "." + test->name() + ".png");
        }
    }

    // Pixels near `rgb` inside a box of the framebuffer.
    int Count(std::uint32_t rgb, Rect box, int tolerance = 24) const {
        int count = 0;
        // The lower edges are included and the upper ones are not, so a box from 52 to 100 covers
        // 48 pixels, and boxes that share an edge count no pixel twice.
        for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.max.y); ++y) {
            for (int x = static_cast<int>(box.min.x); x < static_cast<int>(box.max.x); ++x) {
                const auto p = gl_.Pixel(x, y);
                // Takes one 8-bit channel out of 0xRRGGBB: for 0xEE5350, a shift of 16 gives 0xEE.
                const auto part = [rgb](int shift) { return static_cast<int>((rgb >> shift) & 0xFF); };
                count += std::abs(p[0] - part(16)) <= tolerance && std::abs(p[1] - part(8)) <= tolerance &&
                         std::abs(p[2] - part(0)) <= tolerance;
            }
        }
        return count;
    }

    test::OffscreenGl gl_{400, 300};
    std::unique_ptr<UiRenderer> renderer_;
};

TEST_F(UiRendererTest, DrawsAPanelWithRoundedCornersAndAnOutline) {
    renderer_->DrawRect({{50, 50}, {350, 250}}, {Color::Hex(kCream), Vec4(40), Color::Hex(kInk), 5});
    Finish();
    EXPECT_TRUE(test::Near(gl_.Pixel(200, 150), kCream));
    // The outline lies inside the rectangle: rows 50 to 54 are ink, and row 56 is already fill.
    EXPECT_TRUE(test::Near(gl_.Pixel(200, 52), kInk));
    EXPECT_TRUE(test::Near(gl_.Pixel(347, 150), kInk));
    EXPECT_TRUE(test::Near(gl_.Pixel(200, 56), kCream));
    EXPECT_TRUE(test::Near(gl_.Pixel(49, 150), kBackground));
    // The corner is cut away along an arc of radius 40 about (90, 90).
    EXPECT_TRUE(test::Near(gl_.Pixel(55, 55), kBackground));
    // The pixel's centre is 27.6 from (90, 90), less than the 35 at which the outline begins.
    EXPECT_TRUE(test::Near(gl_.Pixel(70, 70), kCream));
    const auto edge = gl_.Pixel(62, 62);  // about on the arc: blended, neither colour
    EXPECT_FALSE(test::Near(edge, kBackground, 10));
}

TEST_F(UiRendererTest, PutsAButtonFaceOnItsLipAndCornersEachOnTheirOwn) {
    // The lip takes the lowest 12 units of the rectangle, rows 50 to 61, and the face stands above
    // it. The second radius belongs to the top right corner.
    renderer_->DrawRect(
        {{50, 50}, {350, 150}},
        {.fill = Color::Hex(kBuy), .radii = {0, 30, 0, 0}, .lip = Color::Hex(kBuyLip), .lipHeight = 12});
    Finish();
    EXPECT_TRUE(test::Near(gl_.Pixel(200, 55), kBuyLip));
    EXPECT_TRUE(test::Near(gl_.Pixel(200, 64), kBuy));
    EXPECT_TRUE(test::Near(gl_.Pixel(51, 148), kBuy));          // square top left
    // This pixel is about 40 from the corner's centre at (320, 120), beyond the radius of 30.
    EXPECT_TRUE(test::Near(gl_.Pixel(348, 148), kBackground));  // round top right
    EXPECT_TRUE(test::Near(gl_.Pixel(348, 51), kBuyLip));       // square below
}

TEST_F(UiRendererTest, ClipsToTheInnermostRectangleUntilPopped) {
    renderer_->PushClip({{100, 100}, {300, 200}});
    // A clip is cut by the one around it: the two share only (100, 100) to (200, 200), so the red
    // covers 100 x 100 pixels.
    renderer_->PushClip({{0, 0}, {200, 300}});
    renderer_->DrawRect({{0, 0}, {400, 300}}, {Color::Hex(kRed)});
    renderer_->PopClip();
    // The outer clip holds again and leaves x from 250 to 300 and y from 100 to 200.
    renderer_->DrawRect({{250, 0}, {400, 300}}, {Color::Hex(kInk)});
    renderer_->PopClip();
    renderer_->DrawRect({{0, 250}, {50, 300}}, {Color::Hex(kCream)});
    Finish();
    EXPECT_EQ(Count(kRed, {{0, 0}, {400, 300}}, 2), 100 * 100);
    EXPECT_EQ(Count(kRed, {{100, 100}, {200, 200}}, 2), 100 * 100);
    EXPECT_EQ(Count(kInk, {{0, 0}, {400, 300}}, 2), 50 * 100);
    EXPECT_EQ(Count(kCream, {{0, 0}, {400, 300}}, 2), 50 * 50);
}

TEST_F(UiRendererTest, DrawsAColouredRunOfTextInOneBatchWithShapes) {
    TextStyle style;
    style.font = &test::Nunito();
    style.size = 64;
    style.color = Color::Hex(kInk);
    const TextLayout layout = TextLayout::Make("<color=#EE5350>HHH</color> HHH", style, {400, 100});
    renderer_->DrawRect({{0, 200}, {400, 300}}, {Color::Hex(kCream)});
    renderer_->DrawText(layout, {0, 0});
    renderer_->DrawRect({{300, 250}, {320, 270}}, {Color::Hex(kInk)});
    Finish();
    // Shapes and glyphs share one batch, even with a shape drawn after the text.
    EXPECT_EQ(renderer_->DrawCalls(), 1);
    // Glyph 3 is the first letter of the second word, as the space has no glyph. Ten pixels to its
    // left lies the gap between the colours.
    const float split = layout.glyphs[3].pen.x - 10;
    EXPECT_GT(Count(kRed, {{0, 0}, {split, 100}}, 8), 1500);
    EXPECT_EQ(Count(kInk, {{0, 0}, {split, 100}}, 8), 0);
    EXPECT_GT(Count(kInk, {{split, 0}, {400, 100}}, 8), 1500);
    EXPECT_EQ(Count(kRed, {{split, 0}, {400, 100}}, 8), 0);
    // The baseline of the first line lies one ascent below the top of the box.
    const int baseline = static_cast<int>(std::round(layout.lines[0].baseline));
    // The feet of the letters stand on the baseline. H has nothing below it, so the rows
    // underneath must be empty; the row right at the edge is left out because it may be blended.
    EXPECT_GT(Count(kRed, {{0, static_cast<float>(baseline)}, {split, static_cast<float>(baseline + 4)}}, 8), 20);
    EXPECT_EQ(Count(kRed, {{0, static_cast<float>(baseline - 4)}, {split, static_cast<float>(baseline - 1)}}, 8), 0);
}

// A white square picture, so that a fill shows as white on the background.
UiTexture WhiteSquare() {
    // All bytes at 255 make each pixel white and opaque, so a tint comes out as exactly its own
    // colour.
    const std::vector<std::uint8_t> rgba(std::size_t{64} * 64 * 4, 255);
    return UiTexture::FromPng(test::EncodePng(64, 64, rgba), "white");
}

TEST_F(UiRendererTest, FillsPicturesRadiallyAndAlongAnAxis) {
    const UiTexture white = WhiteSquare();
    // The last value of a radial fill is its direction: true runs clockwise, false
    // counter-clockwise.
    renderer_->DrawFilledImage(white, {{0, 0}, {100, 100}}, kWhite,
                               {FillMethod::Radial360, 0.25f, FillOrigin::Top, true});
    renderer_->DrawFilledImage(white, {{150, 0}, {250, 100}}, kWhite,
                               {FillMethod::Radial360, 0.5f, FillOrigin::Left, false});
    renderer_->DrawFilledImage(white, {{300, 0}, {400, 100}}, kWhite, {FillMethod::Vertical, 0.3f, FillOrigin::Top});
    renderer_->DrawFilledImage(white, {{0, 150}, {100, 250}}, Color::Hex(kRed), {FillMethod::Horizontal, 0.6f});
    Finish();
    // All four fills use the same picture, so they go out together.
    EXPECT_EQ(renderer_->DrawCalls(), 1);
    // A quarter clockwise from the top is the upper right quarter.
    EXPECT_GT(Count(0xFFFFFF, {{52, 52}, {100, 100}}, 2), 48 * 48 - 60);
    // The boxes keep two pixels away from the cut at 50, where pixels may be blended. The filled
    // quarter is allowed 60 missing pixels for the same reason.
    EXPECT_EQ(Count(0xFFFFFF, {{0, 0}, {48, 100}}, 2), 0);
    EXPECT_EQ(Count(0xFFFFFF, {{52, 0}, {100, 48}}, 2), 0);
    // Half counter-clockwise from the left is the lower half.
    EXPECT_GT(Count(0xFFFFFF, {{150, 0}, {250, 48}}, 2), 100 * 48 - 60);
    EXPECT_EQ(Count(0xFFFFFF, {{150, 52}, {250, 100}}, 2), 0);
    // Three tenths from the top fill y from 70 to 100. Fills along an axis are counted exactly.
    EXPECT_EQ(Count(0xFFFFFF, {{300, 70}, {400, 100}}, 2), 100 * 30);
    EXPECT_EQ(Count(0xFFFFFF, {{300, 0}, {400, 69}}, 2), 0);
    EXPECT_EQ(Count(kRed, {{0, 150}, {60, 250}}, 2), 60 * 100);
    EXPECT_EQ(Count(kRed, {{61, 150}, {100, 250}}, 2), 0);
}

TEST_F(UiRendererTest, SnapsRectanglesToWholePixels) {
    renderer_->DrawRect({{10.4f, 10.4f}, {11.4f, 200.6f}}, {Color::Hex(kInk)});
    Finish();
    // The edges round to 10, 11, 10 and 201, which gives one column of 191 pixels. With a
    // tolerance of 1, an edge blended over two columns would not be counted.
    EXPECT_EQ(Count(kInk, {{0, 0}, {400, 300}}, 1), 191);
    EXPECT_EQ(Count(kInk, {{10, 10}, {11, 201}}, 1), 191);
}

TEST_F(UiRendererTest, FlushesOnlyWhenThePictureChanges) {
    const UiTexture first = WhiteSquare();
    const UiTexture second = WhiteSquare();
    renderer_->DrawRect({{0, 0}, {10, 10}}, {Color::Hex(kInk)});
    renderer_->DrawImage(first, {{0, 0}, {10, 10}});
    renderer_->DrawRect({{0, 0}, {10, 10}}, {Color::Hex(kInk)});
    renderer_->DrawImage(first, {{0, 0}, {10, 10}});
    renderer_->DrawImage(second, {{20, 0}, {30, 10}});
    renderer_->DrawImage(first, {{40, 0}, {50, 10}});
    Finish();
    // Rectangles join the batch of whichever picture is in use, so the first four draws are one
    // call. Changing to the second picture and back adds two more, since draws are not reordered
    // to save calls.
    EXPECT_EQ(renderer_->DrawCalls(), 3);
    // Order holds within a batch too: the picture drawn last covers the ink.
    EXPECT_TRUE(test::Near(gl_.Pixel(5, 5), 0xFFFFFF));
}

TEST_F(UiRendererTest, SendsNothingForWhatWouldLeaveThePixelsAsTheyWere) {
    // A full-screen see-through panel, as a popup's blocker is, and a picture faded out.
    renderer_->DrawRect({{0, 0}, {400, 300}}, {kClear});
    renderer_->DrawImage(WhiteSquare(), {{0, 0}, {400, 300}}, Color(1, 1, 1, 0));
    Finish();
    // Both draws cover the whole buffer, so it is their clear colour alone that makes them
    // droppable.
    EXPECT_EQ(renderer_->DrawCalls(), 0);
    EXPECT_EQ(Count(kBackground, {{0, 0}, {400, 300}}, 1), 400 * 300);

    // A clear panel with an outline still shows its outline.
    renderer_->Begin({gl_.Width(), gl_.Height()}, 1);
    // The outline has to be looked at as well as the fill before a rectangle is dropped.
    renderer_->DrawRect({{50, 50}, {350, 250}}, {kClear, Vec4(0), Color::Hex(kInk), 5});
    Finish();
    EXPECT_EQ(renderer_->DrawCalls(), 1);
    EXPECT_TRUE(test::Near(gl_.Pixel(52, 150), kInk));
    EXPECT_TRUE(test::Near(gl_.Pixel(200, 150), kBackground));
}

}  // namespace
}  // namespace mw
