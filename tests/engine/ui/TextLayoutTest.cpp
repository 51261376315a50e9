/*
 * Checks how TextLayout breaks, places, shrinks and colours text set in the real test fonts.
 * Expected widths come from TextLayout::Measure() and the font's own metrics rather than fixed
 * numbers, so the tests don't depend on exact glyph widths. Positions are measured from the lower
 * left of the box with y upwards, so later lines have smaller baselines. Font metrics are shares
 * of the text size and are multiplied by it before they are compared.
 */
#include <gtest/gtest.h>

#include "TestFonts.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace mw {
namespace {

// The style only points at the font family, which lives in a static and so outlasts each layout.
TextStyle Style(float size = 40) {
    TextStyle style;
    style.font = &test::Nunito();
    style.size = size;
    return style;
}

// The text of each line, spaces left out as the layout leaves them.
std::vector<std::u32string> Lines(const TextLayout& layout, std::u32string_view text) {
    // A line's first and count index the glyphs, and spaces and line feeds have none. They must be
    // taken out before slicing, or each line after a space would be shifted.
    std::u32string visible;
    for (const char32_t c : text) {
        if (c != U' ' && c != U'\n') visible.push_back(c);
    }
    std::vector<std::u32string> lines;
    lines.reserve(layout.lines.size());
    for (const TextLine& line : layout.lines) lines.push_back(visible.substr(line.first, line.count));
    return lines;
}

TEST(TextLayout, FontsHaveLatinAndCyrillic) {
    for (const char32_t c : std::u32string_view(U"AZaz\u00E9\u00DF\u0416\u044F\u0451")) {
        EXPECT_TRUE(test::Nunito().regular->Has(c)) << static_cast<unsigned>(c);
    }
    EXPECT_FALSE(test::Nunito().regular->Has(U'\u4E00'));
}

TEST(TextLayout, WrapsAtSpacesAndInsideOnlyAWordTooLongForALine) {
    const TextStyle style = Style();
    // The extra unit keeps rounding from deciding the wrap. The width would hold "per apartment",
    // but lines are filled from the front, so "per" stays with "Rent".
    const float width = TextLayout::Measure("per apartment", style).x + 1;
    const TextLayout layout = TextLayout::Make("Rent per apartment", style, {width, 500});
    EXPECT_EQ(Lines(layout, U"Rent per apartment"), (std::vector<std::u32string>{U"Rentper", U"apartment"}));
    EXPECT_TRUE(layout.fits);

    const float narrow = TextLayout::Measure("Apar", style).x + 1;
    const TextLayout broken = TextLayout::Make("Apartment", style, {narrow, 500});
    const std::vector<std::u32string> pieces = Lines(broken, U"Apartment");
    ASSERT_GE(pieces.size(), 3u);
    EXPECT_EQ(pieces[0], U"Apar");
    EXPECT_EQ(pieces[0] + pieces[1] + pieces[2] + (pieces.size() > 3 ? pieces[3] : U""), U"Apartment");
    // Breaking inside a word counts as not fitting, even though there is height to spare and each
    // piece keeps within the width.
    EXPECT_FALSE(broken.fits);
    for (const TextLine& line : broken.lines) EXPECT_LE(line.width, narrow);
}

TEST(TextLayout, WrapsRussianByCharactersNotBytes) {
    const std::string text =
        "\xD0\x94\xD0\xBE\xD1\x85\xD0\xBE\xD0\xB4 \xD0\xB7\xD0\xB0 \xD0\xB4\xD0\xB5\xD0\xBD\xD1\x8C";
    const std::u32string codes = Utf8::Decode(text);
    const TextStyle style = Style();
    const float width = TextLayout::Measure("\xD0\x94\xD0\xBE\xD1\x85\xD0\xBE\xD0\xB4 \xD0\xB7\xD0\xB0", style).x + 1;
    const TextLayout layout = TextLayout::Make(text, style, {width, 500});
    EXPECT_EQ(Lines(layout, codes), (std::vector<std::u32string>{U"\u0414\u043E\u0445\u043E\u0434\u0437\u0430",
                                                                 U"\u0434\u0435\u043D\u044C"}));
    // Five, two and four letters; the two spaces place no glyph. Glyph 0 is the font's sign for a
    // missing character, so none may appear.
    EXPECT_EQ(layout.glyphs.size(), 11u);
    for (const PlacedGlyph& glyph : layout.glyphs) EXPECT_NE(glyph.glyph, 0);
}

TEST(TextLayout, BreaksAtLineFeedsAndSpacesLines) {
    const TextStyle style = Style();
    const TextLayout layout = TextLayout::Make("a\n\nb\n", style, {1000, 1000});
    // An empty line counts, and so does the one after the last line feed: "a", "", "b", "". Text
    // that is empty altogether has no lines.
    ASSERT_EQ(layout.lines.size(), 4u);
    const float step = test::Nunito().regular->LineHeight() * 40;
    EXPECT_FLOAT_EQ(layout.lines[0].baseline - layout.lines[2].baseline, 2 * step);
    EXPECT_FLOAT_EQ(layout.lines[0].baseline, 1000 - test::Nunito().regular->Ascent() * 40);
    EXPECT_EQ(TextLayout::Make("", style, {100, 100}).lines.size(), 0u);
}

TEST(TextLayout, AlignsEachLineInTheBox) {
    struct Case {
        TextAlign align;
        TextVerticalAlign vertical;
        float left;  // of the line, as a share of the free width
        float top;   // of the block, as a share of the free height
    };
    const Case cases[] = {{TextAlign::Left, TextVerticalAlign::Top, 0, 0},
                          {TextAlign::Center, TextVerticalAlign::Middle, 0.5f, 0.5f},
                          {TextAlign::Right, TextVerticalAlign::Bottom, 1, 1}};
    const Vec2 box{600, 300};
    for (const Case& c : cases) {
        TextStyle style = Style();
        style.align = c.align;
        style.verticalAlign = c.vertical;
        const TextLayout layout = TextLayout::Make("Water", style, box);
        ASSERT_EQ(layout.lines.size(), 1u);
        const float freeWidth = box.x - layout.lines[0].width;
        EXPECT_NEAR(layout.glyphs.front().pen.x, c.left * freeWidth, 0.01f);
        const float blockTop = layout.lines[0].baseline + test::Nunito().regular->Ascent() * 40;
        EXPECT_NEAR(box.y - blockTop, c.top * (box.y - layout.extent.y), 0.01f);
    }
}

TEST(TextLayout, KernsPairs) {
    const Font& font = *test::Nunito().regular;
    const int a = font.Glyph(U'A');
    const int v = font.Glyph(U'V');
    // The pair must really be kerned in this font, or the check below would pass without any
    // kerning.
    ASSERT_LT(font.Kerning(a, v), 0);
    const TextLayout layout = TextLayout::Make("AV", Style(100), {1000, 1000});
    EXPECT_NEAR(layout.glyphs[1].pen.x, (font.Advance(a) + font.Kerning(a, v)) * 100, 0.01f);
}

TEST(TextLayout, ShrinksToFitItsBoxDownToTheLeast) {
    TextStyle style = Style(72);
    style.minSize = 30;
    style.wrap = false;
    const float natural = TextLayout::Measure("Apartment House", style).x;
    const TextLayout shrunk = TextLayout::Make("Apartment House", style, {natural / 2, 200});
    EXPECT_TRUE(shrunk.fits);
    // Width grows in step with size, so half the natural width asks for half of 72. Wrapping is
    // off, which leaves shrinking as the only way to fit.
    EXPECT_NEAR(shrunk.size, 36, 0.5f);
    EXPECT_LE(shrunk.extent.x, natural / 2);

    const TextLayout least = TextLayout::Make("Apartment House", style, {natural / 4, 200});
    // A quarter of the width would need size 18, below the least of 30, so the layout stops at 30
    // and reports that it doesn't fit.
    EXPECT_FALSE(least.fits);
    EXPECT_EQ(least.size, 30);
    EXPECT_EQ(TextLayout::Make("Apartment House", style, {natural + 1, 200}).size, 72);
}

TEST(TextLayout, ShrinkingWrappedTextKeepsWordsWhole) {
    TextStyle style = Style(60);
    style.minSize = 10;
    const TextLayout layout = TextLayout::Make("Satellite dish extension", style, {300, 200});
    // A broken word would make this false, so the size has to drop until the longest word fits on
    // a line and all lines fit the height.
    EXPECT_TRUE(layout.fits);
    EXPECT_GT(layout.lines.size(), 1u);
    EXPECT_LE(layout.extent.y, 200);
    EXPECT_LT(layout.size, 60);
}

TEST(TextLayout, GlyphsTakeTheColourAndFaceOfTheirTags) {
    TextStyle style = Style();
    style.color = Color::Hex(0x38305A);
    const TextLayout layout = TextLayout::Make("a <color=#1E8535>+31 <b>/min", style, {2000, 100});
    // Tags and spaces place no glyphs: 0 is "a", 1 to 3 are "+31" and 4 to 7 are "/min". Neither
    // tag is closed, so both last to the end, and the bold run keeps the green.
    ASSERT_EQ(layout.glyphs.size(), 8u);
    EXPECT_EQ(layout.glyphs[0].color, Color::Hex(0x38305A));
    EXPECT_EQ(layout.glyphs[1].color, Color::Hex(0x1E8535));
    EXPECT_EQ(layout.glyphs[7].color, Color::Hex(0x1E8535));
    EXPECT_EQ(layout.glyphs[3].font, test::Nunito().regular.get());
    EXPECT_EQ(layout.glyphs[4].font, test::Nunito().bold.get());
}

TEST(TextLayout, RefusesAStyleWithoutFont) {
    EXPECT_THROW(TextLayout::Make("x", TextStyle{}, {10, 10}), std::invalid_argument);
}

}  // namespace
}  // namespace mw
