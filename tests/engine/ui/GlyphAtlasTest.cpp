/*
 * Checks that the atlas reuses a stored glyph, keeps its pixels in place when it grows and reports
 * a full atlas through an empty entry. Both tests read the pixel array directly, where a row is
 * Size() bytes long, so the stride changes with growth.
 */
#include <gtest/gtest.h>

#include "TestFonts.h"
#include "engine/ui/GlyphAtlas.h"

namespace mw {
namespace {

TEST(GlyphAtlas, KeepsEachGlyphOnceBySizeAndShift) {
    GlyphAtlas atlas(128);
    const Font& font = *test::Nunito().regular;
    const int glyph = font.Glyph(U'M');
    const GlyphAtlas::Entry& first = atlas.Get(font, glyph, 20, 0);
    const auto version = atlas.Version();
    // A size this close to 20 shares the entry, and the unchanged version shows that nothing was
    // drawn anew.
    EXPECT_EQ(&atlas.Get(font, glyph, 20.05f, 0), &first);
    EXPECT_EQ(atlas.Version(), version);
    EXPECT_NE(&atlas.Get(font, glyph, 20, 1), &first);
    EXPECT_NE(&atlas.Get(font, glyph, 30, 0), &first);
    EXPECT_GT(first.width, 10);
    EXPECT_GT(first.top, 10);

    int inked = 0;
    for (int y = first.y; y < first.y + first.height; ++y) {
        for (int x = first.x; x < first.x + first.width; ++x) inked += atlas.Pixels()[y * atlas.Size() + x] > 128;
    }
    EXPECT_GT(inked, first.width * first.height / 4);
}

TEST(GlyphAtlas, GrowsWithoutMovingGlyphsThenRefusesWhenFull) {
    GlyphAtlas atlas(64, 128);
    const Font& font = *test::Nunito().regular;
    // A copy, since the position is compared across growth.
    const GlyphAtlas::Entry first = atlas.Get(font, font.Glyph(U'W'), 40, 0);
    std::vector<std::uint8_t> before;
    for (int y = 0; y < first.height; ++y) {
        for (int x = 0; x < first.width; ++x) before.push_back(atlas.Pixels()[(first.y + y) * 64 + first.x + x]);
    }
    int placed = 0;
    // Shift 1 keeps even the W from reusing the entry above. A refused glyph comes back with width
    // 0 and isn't counted.
    for (char32_t c = U'A'; c <= U'Z'; ++c) placed += atlas.Get(font, font.Glyph(c), 40, 1).width > 0;
    EXPECT_EQ(atlas.Size(), 128);
    EXPECT_GT(placed, 4);
    EXPECT_LT(placed, 26);
    std::vector<std::uint8_t> after;
    for (int y = 0; y < first.height; ++y) {
        // The same x and y as before, but with rows now 128 long instead of 64.
        for (int x = 0; x < first.width; ++x) after.push_back(atlas.Pixels()[(first.y + y) * 128 + first.x + x]);
    }
    EXPECT_EQ(before, after);

    atlas.Clear();
    EXPECT_EQ(atlas.Usage(), 0);
    EXPECT_GT(atlas.Get(font, font.Glyph(U'Z'), 40, 1).width, 0);
}

}  // namespace
}  // namespace mw
