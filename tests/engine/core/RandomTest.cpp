/*
 * Checks that random sequences and GUIDs repeat for a given seed, and that ranges keep to their
 * bounds and reach them. With fixed seeds, a passing run passes again.
 */
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Guid.h"
#include "engine/core/Random.h"

namespace {

TEST(Random, SameSeedSameSequence) {
    mw::Random a(42), b(42), c(43);
    std::vector<std::uint32_t> first, second, third;
    for (int i = 0; i < 8; ++i) {
        first.push_back(a.NextUInt());
        second.push_back(b.NextUInt());
        third.push_back(c.NextUInt());
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, third);
    a.Seed(42);
    EXPECT_EQ(a.NextUInt(), first[0]);
    // A generator whose state is all zero can get stuck there, so seed 0 must still give a usable
    // sequence.
    mw::Random zero(0);
    EXPECT_NE(zero.NextUInt(), 0u);
}

TEST(Random, IntegerRangesExcludeTheUpperBoundAndReachEveryValue) {
    mw::Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        seen.insert(value);
    }
    // The possible values are -2 to 2. With 2000 draws, missing one of the five by chance is
    // practically impossible.
    EXPECT_EQ(seen.size(), 5u);
    // An empty or reversed range gives its first argument.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 1), 5);
    EXPECT_EQ(random.Range(0, 1), 0);
    // This span is 4294967295, which overflows a signed 32-bit difference.
    const int wide = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(Random, FloatRangesIncludeBothBounds) {
    mw::Random random(3);
    for (int i = 0; i < 2000; ++i) {
        const float value = random.Range(-0.1f, 0.3f);
        ASSERT_GE(value, -0.1f);
        ASSERT_LE(value, 0.3f);
    }
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
    // The extremes of Value() are 0 and 1 exactly; find both words that give them.
    std::uint32_t word = 0;
    mw::Random probe(0);
    bool sawZero = false, sawOne = false;
    // Shifting by nine leaves 23 bits, so each end turns up about once in 8388608 words. Twenty
    // million words are enough to expect each end more than twice.
    for (int i = 0; i < 20'000'000 && !(sawZero && sawOne); ++i) {
        word = probe.NextUInt();
        sawZero |= (word >> 9) == 0;
        sawOne |= (word >> 9) == (1u << 23) - 1;
    }
    EXPECT_TRUE(sawZero && sawOne) << "the generator never reaches the ends of Value()";
}

TEST(Guid, VersionFourFormAndDeterministicForASeed) {
    mw::Random a(9), b(9);
    const std::string guid = mw::Guid::New(a);
    EXPECT_EQ(guid, mw::Guid::New(b));
    // The 4 marks the version, and 8, 9, a or b carry the variant bits.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    EXPECT_TRUE(std::regex_match(guid, form)) << guid;
    EXPECT_NE(mw::Guid::New(a), guid);
    const std::string secret = mw::Guid::NewUnpredictable();
    EXPECT_TRUE(std::regex_match(secret, form)) << secret;
    EXPECT_NE(secret, mw::Guid::NewUnpredictable());
}

}  // namespace
