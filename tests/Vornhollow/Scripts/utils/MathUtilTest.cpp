#include <memory>

#include <gtest/gtest.h>

#include "Vornhollow/ScriptedRandom.h"
#include "Vornhollow/Scripts/utils/MathUtil.h"

namespace Vornhollow {
namespace {

TEST(MathUtil, ReadablePriceRoundsDownToAStepThatGrowsWithThePrice) {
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
    EXPECT_EQ(MathUtil::Round60(3e9f), 3e9f);
}

TEST(MathUtil, Round4RoundsHalvesToEven) {
    EXPECT_EQ(MathUtil::Round4(1.23456f), 1.2346f);
    EXPECT_EQ(MathUtil::Round4(0.00005f), 0.0f);
    EXPECT_EQ(MathUtil::Round4(0.00015f), 0.0002f);
}

TEST(MathUtil, TextsOfAmountsAndPercentages) {
    EXPECT_EQ(MathUtil::Abbriviate(999.9f), "999");
    EXPECT_EQ(MathUtil::Abbriviate(1000), "1,000");
    EXPECT_EQ(MathUtil::Abbriviate(12345678.9f), "12,345,679");
    EXPECT_EQ(MathUtil::Abbriviate(-1500), "-1,500");
    EXPECT_EQ(MathUtil::AbbriviatePercent(0.5f), "50%");
    EXPECT_EQ(MathUtil::AbbriviatePercent(0.12345f), "12.3%");
    EXPECT_EQ(MathUtil::AbbriviatePercent(0.0005f), "0%");
    EXPECT_EQ(MathUtil::AbbriviatePercent(-0.025f), "-2.5%");
}

class MathUtilRandom : public testing::Test {
protected:
    void TearDown() override { RandomUtils::SetSource(nullptr); }
};

TEST_F(MathUtilRandom, ShuffleMovesEveryElementOutOfItsPlace) {
    std::vector<int> two{1, 2};
    MathUtil::ShuffleArray(two);
    EXPECT_EQ(two, (std::vector<int>{2, 1}));

    // Whatever is drawn, every element leaves its place.
    for (int round = 0; round < 50; ++round) {
        std::vector<int> list{0, 1, 2, 3, 4, 5, 6};
        MathUtil::ShuffleArray(list);
        for (int i = 0; i < 7; ++i) EXPECT_NE(list[i], i);
    }
}

TEST_F(MathUtilRandom, ShuffleDrawsOnlyFromEarlierPlaces) {
    auto random = std::make_shared<ScriptedRandom>();
    RandomUtils::SetSource(random);
    std::vector<char> list{'a', 'b', 'c', 'd'};
    MathUtil::ShuffleArray(list);
    EXPECT_EQ(random->ranges, (std::vector<std::pair<int, int>>{{0, 3}, {0, 2}, {0, 1}}));
    EXPECT_EQ(list, (std::vector<char>{'b', 'c', 'd', 'a'}));

    std::vector<char> one{'a'};
    MathUtil::ShuffleArray(one);
    EXPECT_EQ(random->ranges.size(), 3u);
}

TEST_F(MathUtilRandom, RandomNumAroundStaysInsideTheRange) {
    RandomUtils::SetSource(std::make_shared<ScriptedRandom>(std::vector<float>{2.5f, -7, 3.6f}));
    EXPECT_EQ(MathUtil::GetRandomNumAround(3, 10, 3), 5);  // 2.5 rounds to the even 2
    EXPECT_EQ(MathUtil::GetRandomNumAround(3, 10, 7), 0);
    EXPECT_EQ(MathUtil::GetRandomNumAround(8, 10, 4), 9);
}

TEST_F(MathUtilRandom, RandomElementOfAnEmptyListIsNone) {
    RandomUtils::SetSource(std::make_shared<ScriptedRandom>(std::vector<float>{2}));
    EXPECT_EQ(RandomUtils::GetRandElement(std::vector<int>{}), std::nullopt);
    EXPECT_EQ(RandomUtils::GetRandElement(std::vector<int>{7, 8, 9}), 9);
}

TEST_F(MathUtilRandom, DefaultGeneratorKeepsToItsBounds) {
    for (int i = 0; i < 200; ++i) {
        const int drawn = RandomUtils::Range(1, 4);
        EXPECT_GE(drawn, 1);
        EXPECT_LT(drawn, 4);
        const float f = RandomUtils::Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
    EXPECT_EQ(RandomUtils::Range(5, 5), 5);
    EXPECT_GE(RandomUtils::RandIntPositive(), 1);
}

}  // namespace
}  // namespace Vornhollow
