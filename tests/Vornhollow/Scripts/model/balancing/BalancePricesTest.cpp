/*
 * Checks prices and build times against worked values: buildings, completing a construction,
 * street elements, extensions, level-ups and a few fixed prices. The first tests call the single
 * balance types with plain numbers, the later ones go through BalancingUtils with whole building
 * records. Some results depend on static settings that a test may change; TearDown restores them.
 * The fixture also captures the log, so that a price of 0 can be tied to its error.
 */
#include <boost/describe/enum_to_string.hpp>
#include <gtest/gtest.h>

#include "Vornhollow/BuildingFixture.h"
#include "Vornhollow/LogCapture.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"

namespace Vornhollow {
namespace {

using enum BuildingOperation;

class BalancePrices : public testing::Test {
protected:
    // Both values are static, and a changed one would otherwise shift the prices and times of the
    // tests that follow.
    void TearDown() override {
        BalanceGlobals::BUILDTIME_MULT = 0.7f;
        BalanceGlobals::HcCostsBalance = {};
    }

    const BalanceBuildingPrice price{};
    LogCapture log;
};

TEST_F(BalancePrices, BuildingPricesInCashAndGems) {
    // One input with the expected price in both currencies.
    struct Case {
        BuildingOperation operation;
        float volume;
        int districtLevel;
        float districtFactor;
        float cash;
        float gems;
    };
    // Compare the bank with the office of the same size: multiplier 4 raised by half is 6, twice
    // the office's 3, so 3800000 becomes 7600000. With district factor 3 the bank's 15 gems become
    // 45, and its cash grows by half to about 11400000, given rounded as 11000000.
    const Case cases[] = {
        {RESIDENTS, 20000, 3, 1, 150000, 1},
        {STORE, 100000, 10, 1, 14000000, 25},  // a gem discount of 0.9 above ten million
        {OFFICE, 50000, 6, 1, 3800000, 7},
        // Banks and hotels are single-apartment operations and cost half as much again as their multiplier says.
        {BANK, 50000, 6, 1, 7600000, 15},
        {BANK, 50000, 6, 3, 11000000, 45},  // the district factor: cash by half of it, gems by all of it
        {HOTEL, 100000, 10, 1, 21000000, 35},
        {BANK, 200000, 20, 1, 345000000, 100},   // gems capped at maxHcPrice
        {RESIDENTS, 20000, 3, 1.5f, 150000, 1},  // a factor up to 2 leaves cash alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << boost::describe::enum_to_string(c.operation, "") << " " << c.volume);
        // Exact comparison works because the prices are rounded to whole amounts that a float
        // holds without loss.
        EXPECT_EQ(
            price.GetPriceForBuilding(c.operation, c.volume, 1, c.districtLevel, c.districtFactor, Currency::SOFT),
            c.cash);
        EXPECT_EQ(
            price.GetPriceForBuilding(c.operation, c.volume, 1, c.districtLevel, c.districtFactor, Currency::HARD),
            c.gems);
    }
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(BalancePrices, GemCapComesFromTheRemoteLimits) {
    // The price object exists before this change, so the limit is read at the time of the call.
    // The same bank costs 100 gems under the default limit.
    BalanceGlobals::HcCostsBalance.maxHcPrice = 50;
    EXPECT_EQ(price.GetPriceForBuilding(BANK, 200000, 1, 20, 1, Currency::HARD), 50);
}

TEST_F(BalancePrices, DiscountSteps) {
    // A bound still belongs to the step below it: exactly ten million gets no discount, one more
    // gets 0.9.
    EXPECT_EQ(BalanceBuildingPrice::GetPriceDiscount(10000000), 1);
    EXPECT_EQ(BalanceBuildingPrice::GetPriceDiscount(10000001), 0.9f);
    EXPECT_EQ(BalanceBuildingPrice::GetPriceDiscount(60000000), 0.7f);
    EXPECT_EQ(BalanceBuildingPrice::GetPriceDiscount(200000000), 0.5f);
}

TEST_F(BalancePrices, BadInputsCostNothingAndAreLogged) {
    // Each call breaks one input: district level 0, a volume below 1, a currency that buys no
    // building, and a number outside the enum. The last passes the currency check and is reported
    // as an invalid result.
    EXPECT_EQ(price.GetPriceForBuilding(RESIDENTS, 20000, 2, 0, 1, Currency::SOFT), 0);
    EXPECT_EQ(price.GetPriceForBuilding(RESIDENTS, 0.5f, 2, 3, 1, Currency::SOFT), 0);
    EXPECT_EQ(price.GetPriceForBuilding(RESIDENTS, 20000, 2, 3, 1, Currency::IDLE), 0);
    EXPECT_EQ(price.GetPriceForBuilding(RESIDENTS, 20000, 2, 3, 1, static_cast<Currency>(9)), 0);
    EXPECT_EQ(log.errors,
              (std::vector<std::string>{
                  "BalanceBuildingPrice invalid districtLevel passed 0",
                  "BalanceBuildingPrice invalid volume passed 0.5",
                  "BalanceBuildingPrice invalid currency passed IDLE",
                  "BalanceBuildingPrice invalid result. BO: RESIDENTS, volume 20000, floors 2, districtlevel 3",
              }));
}

TEST_F(BalancePrices, CompletingAConstructionCostsGemsByTheQuarterBuilt) {
    // 10 gems to buy; it builds for 18810 s.
    BuildingData building = MakeBuilding(RESIDENTS, 120000, 8);
    // The gem values in the table below hold for exactly this price and time, so the test stops
    // here if either has changed.
    ASSERT_EQ(price.GetPriceForBuilding(building, 1, Currency::HARD), 10);
    ASSERT_EQ(BalancingUtils::instance().CalculateBuildingTime(building), 18810);

    // 9405 is half of the 18810 s. No time left and a negative rest both cost nothing.
    const std::pair<int, float> cases[] = {{18000, 2}, {9405, 7}, {100, 10}, {0, 0}, {-500, 0}};
    for (const auto& [ticksLeft, gems] : cases) {
        // The same building is used again with a new rest of time; size and level stay, and with
        // them the full price.
        building.tickLeftToBuild = ticksLeft;
        EXPECT_EQ(price.GetToCompleteBuildingCosts(building, 1), CurrencyData(Currency::HARD, gems)) << ticksLeft;
    }
}

TEST_F(BalancePrices, BuildTimes) {
    const BalanceBuildingTime time{};
    EXPECT_EQ(time.CalculateBuildingTime(1, 20000), 0);
    EXPECT_EQ(time.CalculateBuildingTime(2, 20000), 60);  // 28 s, raised to a minute
    EXPECT_EQ(time.CalculateBuildingTime(3, 20000), 120);
    EXPECT_EQ(time.CalculateBuildingTime(5, 50000), 1750);
    EXPECT_EQ(time.CalculateBuildingTime(0, 20000), 0);
    // Read at each call: the arguments that gave 120 above give 180 now, although the time object
    // was made earlier.
    BalanceGlobals::BUILDTIME_MULT = 1;
    EXPECT_EQ(time.CalculateBuildingTime(3, 20000), 180);
    // A time too long for an int is held at its largest value, so it does not overflow into a
    // negative one.
    EXPECT_EQ(time.CalculateBuildingTime(100, 1e9f), INT32_MAX);
}

TEST_F(BalancePrices, StreetElements) {
    const BalanceStreetElements street{};
    EXPECT_EQ(street.GetCostsToActivate(MapElementType::TREE, 3, 1), 3000);
    EXPECT_EQ(street.GetCostsToActivate(MapElementType::STATUE, 1, 1), 10000);
    EXPECT_EQ(street.GetCostsToActivate(MapElementType::BENCH, 6, 2), 6000);
    // Checked in between, so that the one error expected below belongs to ROAD, a type without a
    // price.
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(street.GetCostsToActivate(MapElementType::ROAD, 3, 1), 0);
    EXPECT_EQ(log.errors, (std::vector<std::string>{"GetCostsToActivate unknown map element passed ROAD"}));
}

TEST_F(BalancePrices, Extensions) {
    const BalanceExtension extension{};
    EXPECT_EQ(extension.CalculateExtensionPrice(RESIDENTS, 20000, 3, "Sign"), 3500);
    EXPECT_EQ(extension.CalculateExtensionPrice(RESIDENTS, 20000, 3, "Power_Box_"), 7000);  // a utility: twice
    // The building's operation scales the price of its extensions: the office multiplier of 3
    // turns 3500 into 10500.
    EXPECT_EQ(extension.CalculateExtensionPrice(OFFICE, 20000, 3, "Sign"), 10500);
    const std::vector<ExtensionData> all{MakeExtension("Sign", false), MakeExtension("Power_Box_", true),
                                         MakeExtension("Helipad_2", false)};
    EXPECT_EQ(extension.CalculateExtensionsPrice(RESIDENTS, 20000, 3, all), 45500);
    // No error was logged, so "Helipad_2" finds its design in spite of the number at its end.
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(BalancePrices, LevelUps) {
    const BalancingUtils& balancing = BalancingUtils::instance();
    BuildingData building = MakeBuilding(RESIDENTS, 20000, 3, 4);  // costs 150000
    // Three quarters of the 150000 is 112500, given in whole thousands as 112000.
    EXPECT_EQ(balancing.GetRentLevelupCosts(building), 112000);
    // Seven eighths of the price is 131250, likewise given as 131000.
    EXPECT_EQ(balancing.GetApartmentsLevelupCosts(building), 131000);
    for (int i = 0; i < 3; ++i) building.IncrementApartmentsLevel();
    // The cost grows with the level: after three steps it is 4 * 131250 = 525000, worked out from
    // the unrounded amount.
    EXPECT_EQ(balancing.GetApartmentsLevelupCosts(building), 525000);

    for (int i = 0; i < 4; ++i) building.IncrementRentLevel();
    building.extensionsData = {MakeExtension("Balcon", true, 0.2f)};
    // Four rent steps make 5 * 112500 = 562500, and the bought extension with 0.2 raises that by a
    // fifth to 675000.
    EXPECT_EQ(balancing.GetRentLevelupCosts(building), 675000);
}

TEST_F(BalancePrices, ServiceImprovements) {
    const BalancingUtils& balancing = BalancingUtils::instance();
    BuildingData police = MakeBuilding(POLICEDEP, 20000, 3);  // costs 150000
    EXPECT_EQ(balancing.GetImprovementLevelupCosts(police), CurrencyData::SC(400000));

    // Cost cuts count whether their extension is bought or not.
    police.commonBuildingImprovedLevel = 3;
    police.extensionsData = {MakeExtension("Helipad_", false, 0, 0.1f), MakeExtension("FireSign", true, 0, 0.1f)};
    EXPECT_EQ(balancing.GetImprovementLevelupCosts(police), CurrencyData::SC(1200000));

    // A building without a service has no such price. The result is empty, not zero, so a caller
    // must check it before use.
    EXPECT_EQ(balancing.GetImprovementLevelupCosts(MakeBuilding(RESIDENTS, 20000, 3)), std::nullopt);
    EXPECT_EQ(log.errors,
              (std::vector<std::string>{"only common building have improvementLevel (more policemen for example)"}));
}

TEST_F(BalancePrices, SmallFixedPrices) {
    const BalancingUtils& balancing = BalancingUtils::instance();
    EXPECT_EQ(balancing.GetCostsForDoubleIncome(), CurrencyData::HC(2));
    // The price follows the configured minimum at each call, as the step from 2 to 5 shows.
    BalanceGlobals::HcCostsBalance.minDoubleIncomeCostsHc = 5;
    EXPECT_EQ(balancing.GetCostsForDoubleIncome(), CurrencyData::HC(5));

    // The values fit 1 + n * (n + 1) / 2 for a count n: 0 gives 1, 5 gives 16 and 6 gives 22, so
    // each step costs more than the one before. With the flag set, a count of 5 costs 6 in place
    // of 16.
    EXPECT_EQ(BalancingUtils::CHFCarCosts(0, false), CurrencyData::HC(1));
    EXPECT_EQ(BalancingUtils::CHFCarCosts(5, false), CurrencyData::HC(16));
    EXPECT_EQ(BalancingUtils::CHFCarCosts(6, false), CurrencyData::HC(22));
    EXPECT_EQ(BalancingUtils::CHFCarCosts(5, true), CurrencyData::HC(6));
}

}  // namespace
}  // namespace Vornhollow
