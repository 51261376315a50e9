/*
 * Holds the Base64, MD5 and zlib helpers to known outputs and checks that malformed input gives no
 * result instead of partial data. The decoders return something that tests false on failure, so
 * each success is asserted before its value is read.
 */
#include <gtest/gtest.h>

#include "engine/core/Base64.h"
#include "engine/core/Md5.h"
#include "engine/core/Zlib.h"

namespace {

using mw::AsBytes;
using mw::AsText;
using mw::Base64;

TEST(Base64, KnownTexts) {
    // Lengths 0 to 6 cover every remainder modulo 3 and so every amount of padding. The last case
    // has bytes above 0x7F: 0xFF 0xFE splits into the six-bit values 63, 63 and 56, which gives
    // "//4=".
    const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {"foob", "Zm9vYg=="},
                                                         {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"},
                                                         {"\xff\xfe", "//4="}};
    for (const auto& [text, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(text), encoded);
        const auto decoded = Base64::Decode(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(AsText(*decoded), text);
    }
}

TEST(Base64, RejectsWhatIsNotBase64) {
    // In order: too little padding, none, too much, data after padding, a character outside the
    // alphabet, then padding in the middle and at the start.
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zg==Zg==", "Zm9v!", "Zm=v", "=Zm9"})
        EXPECT_FALSE(Base64::Decode(bad)) << bad;
    const auto spaced = Base64::Decode("Zm9v\r\nYmFy");
    ASSERT_TRUE(spaced);
    EXPECT_EQ(AsText(*spaced), "foobar");
}

TEST(Md5, TestSuiteOfTheStandard) {
    // The 62-character text leaves no room in its 64-byte block for the padding and length, so it
    // takes a second block, as does the 80-character one.
    const std::pair<const char*, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"}};
    for (const auto& [text, digest] : cases) EXPECT_EQ(mw::Md5::Hex(text), digest) << text;
}

TEST(Zlib, RoundTripsWithTheZlibHeaderAtBestCompression) {
    const std::string text = R"({"uid":1,"name":"Mill"})" + std::string(1000, 'x');
    const mw::Bytes stream = mw::Zlib::Deflate(AsBytes(text));
    ASSERT_GE(stream.size(), 2u);
    EXPECT_EQ(stream[0], 0x78);
    EXPECT_EQ(stream[1], 0xDA);  // level 9
    // The text has 1023 bytes, so the stream must stay below 102.
    EXPECT_LT(stream.size(), text.size() / 10);
    const auto back = mw::Zlib::Inflate(stream);
    ASSERT_TRUE(back);
    EXPECT_EQ(AsText(*back), text);

    const auto abc = mw::Zlib::Deflate(AsBytes("abc"));
    EXPECT_EQ(Base64::Encode(abc), "eNpLTEoGAAJNASc=");
}

TEST(Zlib, RefusesBrokenShortAndOversizedStreams) {
    const mw::Bytes stream = mw::Zlib::Deflate(AsBytes(std::string(5000, 'a')));
    // A zlib stream ends in a four-byte checksum. Cutting three bytes leaves the compressed data
    // whole, so only the incomplete checksum can give the damage away.
    EXPECT_FALSE(mw::Zlib::Inflate(std::span(stream).first(stream.size() - 3)));
    mw::Bytes corrupt = stream;
    corrupt[stream.size() / 2] ^= 0x55;
    EXPECT_FALSE(mw::Zlib::Inflate(corrupt));
    EXPECT_FALSE(mw::Zlib::Inflate(AsBytes("not zlib at all")));
    EXPECT_FALSE(mw::Zlib::Inflate({}));
    // The second argument caps the output size: 5000 bytes do not fit in 4999 but do fit in 5001.
    EXPECT_FALSE(mw::Zlib::Inflate(stream, 4999));
    EXPECT_TRUE(mw::Zlib::Inflate(stream, 5001));
}

}  // namespace
