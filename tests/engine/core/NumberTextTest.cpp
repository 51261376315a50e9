/*
 * Checks how numbers become text, how text is parsed back, and how floats are rounded to whole
 * numbers. Parsing is tested under a changed locale, which the test has to restore itself.
 */
#include <clocale>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/NumberText.h"
#include "engine/core/Rounding.h"

namespace {

TEST(NumberText, FloatTextHasSevenSignificantDigits) {
    // Plain notation ends where seven digits no longer reach: 9999999 stays as it is, while
    // 12345678 becomes 1.234568E+07. At the small end 0.0001 is still plain and 0.00001 is not.
    // Negative zero loses its sign.
    const std::pair<float, const char*> cases[] = {{15.0f, "15"},
                                                   {0.15f, "0.15"},
                                                   {2.5e7f, "2.5E+07"},
                                                   {-2.5f, "-2.5"},
                                                   {0.0f, "0"},
                                                   {-0.0f, "0"},
                                                   {1234567.0f, "1234567"},
                                                   {12345678.0f, "1.234568E+07"},
                                                   {0.0001f, "0.0001"},
                                                   {0.00001f, "1E-05"},
                                                   {1.0f / 3, "0.3333333"},
                                                   {100.0f, "100"},
                                                   {9999999.0f, "9999999"},
                                                   {3.4028235e38f, "3.402823E+38"},
                                                   {1.5e-10f, "1.5E-10"},
                                                   {123.4567f, "123.4567"},
                                                   {std::numeric_limits<float>::quiet_NaN(), "NaN"},
                                                   {std::numeric_limits<float>::infinity(), "Infinity"},
                                                   {-std::numeric_limits<float>::infinity(), "-Infinity"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(mw::FloatText(value), text) << text;
}

TEST(NumberText, ParsingIsStrictAndIgnoresTheLocale) {
    // A locale with a decimal comma, where one is installed; the parse must not care either way.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // A parser that followed the locale would stop at the point here and read 0.
    EXPECT_EQ(mw::ParseFloat("0.15"), 0.15f);
    EXPECT_EQ(mw::ParseFloat("-2e3"), -2000.0f);
    EXPECT_EQ(mw::ParseDouble("7"), 7.0);
    EXPECT_EQ(mw::FloatText(2.5f), "2.5");
    // Digits are required on both sides of the point and after the e, and a plus sign, spaces and
    // trailing characters are refused. 1e39 is well formed but exceeds the float maximum of about
    // 3.4e38.
    for (const char* bad : {"", "0,15", "1.", ".5", "+1", "1e", "abc", "1.5x", " 1", "inf", "nan", "1e39"})
        EXPECT_FALSE(mw::ParseFloat(bad)) << bad;
    // The locale belongs to the whole process, so leaving it changed could affect later tests.
    std::setlocale(LC_NUMERIC, "C");
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    // 12345.5 goes up because 12345 is odd, while 2.5 goes down to 2. The comparison treats 0 and
    // -0 as equal, so the -0.5 case does not fix the sign of the result.
    const std::pair<float, float> cases[] = {{0.5f, 0},   {1.5f, 2},         {2.5f, 2},       {-0.5f, 0},
                                             {-1.5f, -2}, {-2.5f, -2},       {2.4999998f, 2}, {2.6f, 3},
                                             {-2.6f, -3}, {12345.5f, 12346}, {3.0f, 3}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(mw::RoundHalfEven(value), rounded) << value;
    EXPECT_EQ(mw::RoundHalfEven(12345.5), 12346.0);
    EXPECT_EQ(mw::RoundToInt(2.5f), 2);
    EXPECT_EQ(mw::RoundToInt(3.5f), 4);
}

TEST(Rounding, ConversionsSaturate) {
    // A plain cast of a value outside the integer's range is undefined in C++, so the helpers
    // clamp to the nearest limit and turn NaN into 0.
    EXPECT_EQ(mw::RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(mw::FloorToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(mw::TruncToInt(std::nanf("")), 0);
    EXPECT_EQ(mw::FloorToInt(-0.5f), -1);
    EXPECT_EQ(mw::CeilToInt(0.25f), 1);
    EXPECT_EQ(mw::TruncToInt(-2.9f), -2);
    // 3000000000 is above the 32-bit maximum of 2147483647, so it survives only if the wider type
    // is used throughout.
    EXPECT_EQ((mw::RoundToInt<std::int64_t>(3e9f)), 3000000000);
    EXPECT_EQ((mw::FloorToInt<std::int64_t>(1e30)), std::numeric_limits<std::int64_t>::max());
}

}  // namespace
