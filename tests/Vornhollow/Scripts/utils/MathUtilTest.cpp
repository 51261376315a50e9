/*
 * Checks the rounding of prices, times and fractions, the texts made from amounts and percentages,
 * and the random helpers. The rounding and text tests compare fixed inputs with exact results. The
 * random tests seed the shared generator first, then test either bounds that hold for every draw
 * or exact values predicted by a second generator with the same seed.
 */
#include <gtest/gtest.h>

#include "Vornhollow/Scripts/utils/MathUtil.h"
#include "engine/core/Random.h"

namespace Vornhollow {
namespace {

TEST(MathUtil, ReadablePriceRoundsDownToAStepThatGrowsWithThePrice) {
    // The step is 5 for 99, 10 for 1234, 100 for 15432 and 1000 for 999999. Rounding goes towards
    // minus infinity, so -3.5 becomes -4 and not -3.
    const std::pair<float, float> cases[] = {
        {9.7f, 9},
        {10, 10},
        {99, 95},
        {100, 100},
        {101, 100},
        {1234, 1230},
        {15432, 15400},
        {999999, 999000},
        {2345678, 2300000},
        {123456789, 123000000},
        {2345678901.0f, 2300000000.0f},
        {-3.5f, -4},
    };
    for (const auto& [price, readable] : cases) EXPECT_EQ(MathUtil::ReadablePrice(price), readable) << price;
}

TEST(MathUtil, Round60GivesWholeMinutesOfAtLeastOne) {
    EXPECT_EQ(MathUtil::Round60(59), 60);
    EXPECT_EQ(MathUtil::Round60(119), 60);
    EXPECT_EQ(MathUtil::Round60(125), 120);
    EXPECT_EQ(MathUtil::Round60(-500), 60);
    // 3e9 is beyond a 32-bit int, so the result must not pass through one.
    EXPECT_EQ(MathUtil::Round60(3e9f), 3e9f);
}

TEST(MathUtil, Round4RoundsHalvesToEven) {
    EXPECT_EQ(MathUtil::Round4(1.23456f), 1.2346f);
    // Scaled by 10000 these are 0.5 and 1.5, and the even neighbours are 0 and 2.
    EXPECT_EQ(MathUtil::Round4(0.00005f), 0.0f);
    EXPECT_EQ(MathUtil::Round4(0.00015f), 0.0002f);
}

TEST(MathUtil, TextsOfAmountsAndPercentages) {
    EXPECT_EQ(MathUtil::Abbriviate(999.9f), "999");
    EXPECT_EQ(MathUtil::Abbriviate(1000), "1,000");
    // A float near 12 million holds whole numbers only, so the argument is already 12345679 when
    // the function gets it.
    EXPECT_EQ(MathUtil::Abbriviate(12345678.9f), "12,345,679");
    EXPECT_EQ(MathUtil::Abbriviate(-1500), "-1,500");
    EXPECT_EQ(MathUtil::AbbriviatePercent(0.5f), "50%");
    EXPECT_EQ(MathUtil::AbbriviatePercent(0.12345f), "12.3%");
    EXPECT_EQ(MathUtil::AbbriviatePercent(0.0005f), "0%");
    EXPECT_EQ(MathUtil::AbbriviatePercent(-0.025f), "-2.5%");
}

class MathUtilRandom : public testing::Test {
protected:
    void SetUp() override { mw::Random::Shared().Seed(kSeed); }

    static constexpr std::uint32_t kSeed = 7;
    // Yields the same numbers as the shared generator as long as both are asked for the same draws
    // in the same order.
    mw::Random mirror{kSeed};
};

TEST_F(MathUtilRandom, ShuffleMovesEveryElementOutOfItsPlace) {
    std::vector<int> two{1, 2};
    MathUtil::ShuffleArray(two);
    // Two elements have just one arrangement that moves both, so the result is exact whatever the
    // seed.
    EXPECT_EQ(two, (std::vector<int>{2, 1}));

    for (int round = 0; round < 50; ++round) {
        std::vector<int> list{0, 1, 2, 3, 4, 5, 6};
        MathUtil::ShuffleArray(list);
        // Each value equals its starting index, so a match would mean an element that stayed in
        // place.
        for (int i = 0; i < 7; ++i) EXPECT_NE(list[i], i);
    }

    std::vector<int> none;
    MathUtil::ShuffleArray(none);
    std::vector<int> one{4};
    MathUtil::ShuffleArray(one);
    EXPECT_EQ(one, std::vector<int>{4});
}

TEST_F(MathUtilRandom, RandomNumAroundStaysInsideTheRange) {
    for (int round = 0; round < 100; ++round) {
        const int moved = MathUtil::GetRandomNumAround(3, 10, 2);
        EXPECT_GE(moved, 1);
        EXPECT_LE(moved, 5);
        // The spread of 20 reaches from -20 to 20, and the result is held to 0 to 9 because the
        // limit of 10 is exclusive.
        const int held = MathUtil::GetRandomNumAround(0, 10, 20);
        EXPECT_GE(held, 0);
        EXPECT_LE(held, 9);
    }
    EXPECT_EQ(MathUtil::GetRandomNumAround(4, 10, 0), 4);
    EXPECT_EQ(MathUtil::GetRandomNumAround(100, 10, 0), 9);
    EXPECT_EQ(MathUtil::GetRandomNumAround(-5, 10, 0), 0);
}

TEST_F(MathUtilRandom, RandomElementsComeFromTheSharedGenerator) {
    EXPECT_EQ(RandomUtils::GetRandElement(std::vector<int>{}), std::nullopt);
    const std::vector<int> list{7, 8, 9};
    // The upper bound of Range is exclusive, so 0 to 3 picks one of the three valid indices. The
    // empty list above must not use up a draw, or the mirror would be one behind.
    EXPECT_EQ(RandomUtils::GetRandElement(list), list[static_cast<std::size_t>(mirror.Range(0, 3))]);
    EXPECT_EQ(RandomUtils::Range(1, 4), mirror.Range(1, 4));
    EXPECT_EQ(RandomUtils::Range(5, 5), 5);
    for (int i = 0; i < 100; ++i) {
        const int positive = RandomUtils::RandIntPositive();
        EXPECT_GE(positive, 1);
        EXPECT_LT(positive, INT32_MAX);
    }
}

}  // namespace
}  // namespace Vornhollow
