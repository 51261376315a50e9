/*
 * placeholder
 */
#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "OffscreenGl.h"
#include "TestFonts.h"
#include "TestPictures.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTexture.h"

// A popup drawn the way the game's own are, to look at and to catch whatever breaks when the pieces come together.
namespace mw {
namespace {

constexpr float kScale = 0.5f;
constexpr Vec2 kCanvas{1440, 1300};
// With a height of 1300 the picture shows the canvas rows from 400 to 1700.
constexpr float kBottom = 400;  // the canvas row at the bottom of the picture

// The style holds a pointer to its font family, so the families are static and outlive the call.
// The heavy one uses the bold face for plain text too.
TextStyle Style(float size, std::uint32_t color, bool black = true) {
    static const FontFamily extraBold{test::Nunito().regular, test::Nunito().bold};
    static const FontFamily heavy{test::Nunito().bold, test::Nunito().bold};
    TextStyle style;
    style.font = black ? &heavy : &extraBold;
    style.size = size;
    style.color = Color::Hex(color);
    return style;
}

// The text is laid out within the box's size and drawn from its lower left corner, so alignment
// and wrapping both follow the box.
void Label(UiRenderer& renderer, std::string_view text, const TextStyle& style, const Rect& box) {
    renderer.DrawText(TextLayout::Make(text, style, box.Size()), box.min);
}

RectStyle Button(std::uint32_t face, std::uint32_t lip, float radius = 40) {
    return {.fill = Color::Hex(face), .radii = Vec4(radius), .lip = Color::Hex(lip), .lipHeight = 12};
}

TEST(SampleCanvas, DrawsAPopupWithHeaderButtonsWrappedTextAndAFilledIcon) {
    // Made before the renderer and the texture, so the context is destroyed after both.
    test::OffscreenGl gl(static_cast<int>(kCanvas.x * kScale), static_cast<int>(kCanvas.y * kScale));
    if (!gl.Ready()) GTEST_SKIP() << gl.Why();
    UiRenderer renderer;
    const UiTexture coin = test::Coin();
    gl.Clear(0x9CD158);
    // The offset is in pixels: canvas row 400 lands on 400 * 0.5 - 200 = 0, the lowest row of the
    // picture.
    renderer.Begin({gl.Width(), gl.Height()}, kScale, {0, -kBottom * kScale});

    renderer.DrawRect({{0, kBottom}, kCanvas + Vec2(0, kBottom)}, {Color::Hex(0x231D40, 0.63f)});
    renderer.DrawRect({{100, 450}, {1340, 1650}},
                      {.fill = Color::Hex(0xFFF1D6), .radii = Vec4(64), .lip = Color::Hex(0xD9BE94), .lipHeight = 12});
    renderer.DrawRect(
        {{100, 1438}, {1340, 1650}},
        {.fill = Color::Hex(0x14939B), .radii = {64, 64, 0, 0}, .lip = Color::Hex(0x0C646E), .lipHeight = 12});
    // A radius of half the side of 124 makes the square a circle.
    renderer.DrawRect({{140, 1480}, {264, 1604}}, {Color::Hex(0xFFFFFF), Vec4(62)});
    renderer.DrawImage(coin, {{160, 1500}, {244, 1584}});
    Label(renderer, "Building", Style(36, 0xFFFFFF, false), {{290, 1560}, {1100, 1610}});
    Label(renderer, "Apartment House", Style(72, 0xFFFFFF), {{290, 1460}, {1100, 1565}});
    renderer.DrawRect({{1184, 1486}, {1300, 1602}}, Button(0xEE5350, 0xAE2F3B));
    TextStyle cross = Style(80, 0xFFFFFF);
    cross.align = TextAlign::Center;
    cross.verticalAlign = TextVerticalAlign::Middle;
    // The box starts 12 above the button's lower edge, which centres the sign on the face and not
    // on face and lip together.
    Label(renderer, "\xC3\x97", cross, {{1184, 1498}, {1300, 1602}});

    renderer.DrawRect({{140, 1200}, {1300, 1390}}, {Color::Hex(0xFFFFFF), Vec4(40)});
    renderer.DrawRect({{164, 1235}, {284, 1355}}, {Color::Hex(0xCDEBF5), Vec4(32)});
    // A faint whole coin lies under the filled one in the same rectangle, so the missing 30
    // percent still shows as a shadow of the icon.
    renderer.DrawImage(coin, {{182, 1253}, {266, 1337}}, Color::Hex(0xFFFFFF, 0.3f));
    renderer.DrawFilledImage(coin, {{182, 1253}, {266, 1337}}, kWhite, {FillMethod::Radial360, 0.7f, FillOrigin::Top});
    Label(renderer, "Rent per apartment", Style(48, 0x38305A), {{310, 1290}, {900, 1360}});
    Label(renderer, "<color=#1E8535>+24 /min</color> for each", Style(42, 0x71658A, false), {{310, 1225}, {900, 1290}});
    renderer.DrawRect({{916, 1226}, {1276, 1358}}, Button(0x2FA83F, 0x1C7530));
    renderer.DrawImage(coin, {{960, 1264}, {1024, 1328}});
    TextStyle price = Style(56, 0xFFFFFF);
    price.verticalAlign = TextVerticalAlign::Middle;
    Label(renderer, "2,400", price, {{1044, 1238}, {1260, 1358}});

    // Two paragraphs that wrap inside their cards; the inner clip keeps them there.
    TextStyle body = Style(42, 0x38305A, false);
    const Rect english{{140, 920}, {1300, 1160}};
    renderer.DrawRect(english, {Color::Hex(0xFFFFFF), Vec4(40)});
    // Each clip is popped straight after its paragraph; left in place it would cut off whatever is
    // drawn next.
    renderer.PushClip(english);
    Label(renderer,
          "Raise the rent to earn more cash every minute. <color=#1E8535>Happy tenants</color> pay on time, even while "
          "you are away. <color=red>Mind the water and power!",
          body, {{180, 940}, {1260, 1130}});
    renderer.PopClip();
    const Rect russian{{140, 660}, {1300, 900}};
    renderer.DrawRect(russian, {Color::Hex(0xFFFFFF), Vec4(40)});
    renderer.PushClip(russian);
    Label(renderer,
          "\xD0\x9F\xD0\xBE\xD0\xB2\xD1\x8B\xD1\x81\xD1\x8C\xD1\x82\xD0\xB5 \xD0\xB0\xD1\x80\xD0\xB5\xD0\xBD\xD0\xB4"
          "\xD0\xBD\xD1\x83\xD1\x8E \xD0\xBF\xD0\xBB\xD0\xB0\xD1\x82\xD1\x83, \xD1\x87\xD1\x82\xD0\xBE\xD0\xB1\xD1\x8B "
          "\xD0\xBF\xD0\xBE\xD0\xBB\xD1\x83\xD1\x87\xD0\xB0\xD1\x82\xD1\x8C \xD0\xB1\xD0\xBE\xD0\xBB\xD1\x8C\xD1\x88"
          "\xD0\xB5 \xD0\xB4\xD0\xB5\xD0\xBD\xD0\xB5\xD0\xB3 \xD0\xBA\xD0\xB0\xD0\xB6\xD0\xB4\xD1\x83\xD1\x8E "
          "\xD0\xBC\xD0\xB8\xD0\xBD\xD1\x83\xD1\x82\xD1\x83. <color=#EE5350>\xD0\x9D\xD0\xB5 \xD0\xB7\xD0\xB0\xD0\xB1"
          "\xD1\x83\xD0\xB4\xD1\x8C\xD1\x82\xD0\xB5</color> \xD0\xBF\xD1\x80\xD0\xBE \xD0\xB2\xD0\xBE\xD0\xB4\xD1\x83 "
          "\xD0\xB8 \xD1\x81\xD0\xB2\xD0\xB5\xD1\x82.",
          body, {{180, 680}, {1260, 870}});
    renderer.PopClip();

    renderer.DrawRect({{140, 500}, {1300, 636}}, Button(0xFFC93C, 0xD48A12));
    TextStyle pause = Style(48, 0x38305A);
    pause.align = TextAlign::Center;
    pause.verticalAlign = TextVerticalAlign::Middle;
    Label(renderer, "Pause building", pause, {{140, 512}, {1300, 636}});
    // Ends the pass before the pixels are read back.
    renderer.End();
    gl.Read();
    if (const char* folder = std::getenv("MARROWICK_SNAPSHOTS")) gl.SavePng(std::string(folder) + "/SampleCanvas.png");

    // Repeats the mapping given to Begin: (700, 1445) becomes pixel (350, 522).
    const auto at = [&gl](float x, float y) {
        return gl.Pixel(static_cast<int>(x * kScale), static_cast<int>((y - kBottom) * kScale));
    };
    // The header starts at 1438 and its lip ends at 1450, so 1445 lies within the lip.
    EXPECT_TRUE(test::Near(at(700, 1445), 0x0C646E));   // the header's lip
    EXPECT_TRUE(test::Near(at(1200, 1600), 0x14939B));  // beside the close button
    EXPECT_TRUE(test::Near(at(1100, 1231), 0x1C7530));  // the buy button's lip
    EXPECT_TRUE(test::Near(at(940, 1300), 0x2FA83F));
    // The corner's centre is (180, 1350). This point is about 32 away from it, inside the radius
    // of 40; the next one is about 55 away, where the popup's face shows instead.
    EXPECT_TRUE(test::Near(at(160, 1375), 0xFFFFFF));  // inside the row card's rounded corner
    EXPECT_FALSE(test::Near(at(141, 1389), 0xFFFFFF, 40));
    // The 24 rectangles, images and texts above have to share draw calls to stay within this.
    EXPECT_LE(renderer.DrawCalls(), 10);
}

}  // namespace
}  // namespace mw
