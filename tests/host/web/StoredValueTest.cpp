/*
 * Sends bytes through Encode and Decode and checks that they come back unchanged, whatever they
 * hold. The stored text starts with a mark that tells Decode how to read the rest: "t:" for plain
 * text and "b:" for bytes in base64.
 */
#include <gtest/gtest.h>

#include "host/web/StoredValue.h"

namespace mw {
namespace {

Bytes Of(std::string_view text) { return Bytes(text.begin(), text.end()); }

TEST(StoredValueTest, GivesBackTheSameBytes) {
    const Bytes cases[] = {
        {},
        Of(R"({"session": "5f0c", "incognito": 1})"),
        Of("Grüße, 東京 🏙"),
        Of(std::string_view("zero\0byte", 9)),  // the page's strings would end at it
        {0xff, 0xfe, 0x00, 0x80},               // not UTF-8
        {0xc0, 0xaf},                           // an overlong slash
        {0xed, 0xa0, 0x80},                     // a lone surrogate
        {0x78, 0x9c, 0x03, 0x00},               // the head of a zlib stream
    };
    for (const auto& bytes : cases) {
        const std::string stored = StoredValue::Encode(bytes);
        EXPECT_EQ(StoredValue::Decode(stored), bytes) << stored;
        // The stored form must be free of zero bytes even when the value has one.
        EXPECT_EQ(stored.find('\0'), std::string::npos) << stored;
    }
}

TEST(StoredValueTest, KeepsReadableTextReadable) {
    EXPECT_EQ(StoredValue::Encode(Of(R"({"a": 1})")), R"(t:{"a": 1})");
    // The byte 0xff occurs nowhere in valid UTF-8, so it cannot be kept as text.
    EXPECT_EQ(StoredValue::Encode(Bytes{0xff}).substr(0, 2), "b:");
}

// A refusal is nullopt and not empty bytes, since empty bytes are a value that can be stored.
TEST(StoredValueTest, RefusesWhatItDidNotWrite) {
    EXPECT_EQ(StoredValue::Decode("{\"a\": 1}"), std::nullopt);
    EXPECT_EQ(StoredValue::Decode(""), std::nullopt);
    EXPECT_EQ(StoredValue::Decode("b:not base64!"), std::nullopt);
}

}  // namespace
}  // namespace mw
