/*
 * Checks the markup parser by the style each visible character ends up with. Parse turns a string
 * and a base colour into styled characters, Strip gives the text that remains, and ParseColor
 * reads a single colour value.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

namespace mw {
namespace {

constexpr Color kInk = Color::Hex(0x38305A);

// Gives one colour for each visible character, so comparing the lists checks the number of
// characters too.
std::vector<Color> Colors(const std::vector<StyledChar>& chars) {
    std::vector<Color> colors;
    colors.reserve(chars.size());
    for (const StyledChar& c : chars) colors.push_back(c.color);
    return colors;
}

TEST(RichText, ColourTagsNestAndHoldWhenLeftOpen) {
    const Color green = Color::Hex(0x1E8535);
    const Color red = Color::Hex(0xFF0000);
    EXPECT_EQ(Colors(RichText::Parse("a<color=#FF0000>b</color>c", kInk)), (std::vector{kInk, red, kInk}));
    EXPECT_EQ(Colors(RichText::Parse("a<color=\"green\">+31 ", kInk)), (std::vector{kInk, green, green, green, green}));
    // Closing the inner tag returns to green, not to the base colour, so open colours have to be
    // kept as a stack.
    EXPECT_EQ(Colors(RichText::Parse("<color=green>a<color=#f00>b</color>c</color>d", kInk)),
              (std::vector{green, red, green, kInk}));
    // A closing tag with nothing open disappears and changes no colour.
    EXPECT_EQ(Colors(RichText::Parse("a</color>b", kInk)), (std::vector{kInk, kInk}));
}

TEST(RichText, ReadsEveryColourForm) {
    EXPECT_EQ(RichText::ParseColor("#38305A"), kInk);
    EXPECT_EQ(RichText::ParseColor("#fff"), kWhite);
    // The last pair of digits is alpha, 0x80 being 128 of 255.
    EXPECT_EQ(RichText::ParseColor("#FFFFFF80"), kWhite.WithAlpha(128.0f / 255));
    EXPECT_EQ(RichText::ParseColor("'WHITE'"), kWhite);
    EXPECT_FALSE(RichText::ParseColor("#12345"));
    EXPECT_FALSE(RichText::ParseColor("#GG0000"));
    EXPECT_FALSE(RichText::ParseColor("mauve"));
}

TEST(RichText, ShowsWhatIsNoTag) {
    EXPECT_EQ(RichText::Strip("<color=#F00>5</color> < 6 <size=3> <color=mauve>"), "5 < 6 <size=3> <color=mauve>");
    EXPECT_EQ(RichText::Strip("open <"), "open <");
    const auto plain = RichText::Parse("<b>x</b>", kInk, false);
    // With tags switched off the markup counts as text: 3 + 1 + 4 characters.
    EXPECT_EQ(plain.size(), 8u);
}

TEST(RichText, BoldAndAlphaFollowTheTags) {
    const auto chars = RichText::Parse("a<b>b</b>c<b>d", kInk.WithAlpha(0.5f));
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_EQ((std::vector<bool>{chars[0].bold, chars[1].bold, chars[2].bold, chars[3].bold}),
              (std::vector<bool>{false, true, false, true}));
    // The tag's alpha multiplies the base alpha instead of replacing it: 0.5 * 128 / 255 is about
    // 0.25.
    EXPECT_FLOAT_EQ(RichText::Parse("<color=#FFFFFF80>a", kInk.WithAlpha(0.5f))[0].color.a, 0.5f * 128 / 255);
}

}  // namespace
}  // namespace mw
