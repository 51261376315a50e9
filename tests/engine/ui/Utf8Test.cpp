/*
 * Checks that Utf8 turns bytes into code points and back, and that bad input gives replacement
 * characters instead of failing or losing the text around it.
 */
#include <gtest/gtest.h>

#include "engine/ui/Utf8.h"

namespace mw {
namespace {

struct Case {
    const char* name;
    std::string bytes;
    std::u32string codes;
};

// Each bad byte gives one replacement, not each bad sequence: E2 82 cut short by "a" gives two and
// then the letter, which is kept.
TEST(Utf8, DecodesValidTextAndReplacesEachBadByte) {
    const char32_t bad = Utf8::kReplacement;
    const Case cases[] = {
        {"ascii", "Rent", U"Rent"},
        {"latin", "caf\xC3\xA9", U"caf\u00E9"},
        {"cyrillic", "\xD0\x94\xD0\xBE\xD0\xBC", U"\u0414\u043E\u043C"},
        {"four bytes", "\xF0\x9F\x8F\xA0!", U"\U0001F3E0!"},
        {"lone continuation",
         "a\x80"
         "b",
         {U'a', bad, U'b'}},
        {"cut short at the end", "a\xD0", {U'a', bad}},
        {"cut short by a letter",
         "\xE2\x82"
         "a",
         {bad, bad, U'a'}},
        {"overlong slash", "\xC0\xAF", {bad, bad}},
        {"surrogate", "\xED\xA0\x80", {bad, bad, bad}},
        {"past the last code point", "\xF4\x90\x80\x80", {bad, bad, bad, bad}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::Decode(c.bytes), c.codes) << c.name;
        // Length() must count bad bytes just as Decode() does.
        EXPECT_EQ(Utf8::Length(c.bytes), c.codes.size()) << c.name;
    }
}

TEST(Utf8, EncodesWhatItDecodes) {
    const std::string text = "A \xC3\xA9 \xD0\x96 \xE2\x82\xAC \xF0\x9F\x8F\xA0";
    EXPECT_EQ(Utf8::Encode(Utf8::Decode(text)), text);
    // A lone surrogate has no valid encoding, so the three bytes of U+FFFD are written.
    EXPECT_EQ(Utf8::Encode(U"\xD800"), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace mw
