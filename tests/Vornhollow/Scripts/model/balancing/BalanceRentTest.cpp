/*
 * Pins balancing arithmetic for rent, apartments, utility use, department supply and donations by
 * calling the calculators directly and comparing with worked results. Most calculators are
 * stateless values built in the test, fed plain numbers or a building from MakeBuilding. The
 * utility tests share a fixture whose log capture lets them check both the returned amounts and
 * the errors reported on the way. Only the donation test depends on the shared random generator,
 * which it seeds before the first draw.
 */
#include <gtest/gtest.h>

#include "Vornhollow/BuildingFixture.h"
#include "Vornhollow/LogCapture.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "engine/core/Random.h"

namespace Vornhollow {
namespace {

using enum BuildingOperation;

// The idle minimum is a twentieth of the full one for the same arguments: 4000 x 0.05 = 200. The
// overload that takes a building returns 0 for a fire department, whatever its volume.
TEST(BalanceRent, RentPerApartment) {
    const BalanceRent rent{};
    EXPECT_EQ(rent.GetRentPerApartment(1, 1, 20000, 1), 4000);
    EXPECT_EQ(rent.GetRentPerApartment(5, 3, 20000, 1), 6160);
    EXPECT_EQ(rent.GetRentPerApartment(10, 5, 30000, 1.5f), 30200);
    EXPECT_EQ(rent.GetRentPerApartment(MakeBuilding(FIREDEP, 20000, 3), 1), 0);
    EXPECT_EQ(BalancingUtils::instance().GetMinIncome(20000, 1, 1), 4000);
    EXPECT_EQ(BalancingUtils::instance().GetMinIdleIncome(20000, 1, 1), 200);
}

// The share of one apartment is rounded before it is multiplied by the apartment count. Level 4
// therefore gives 5 x 200 = 1000 and not 5 x 207 = 1035, and level 14 gives 5 x 160 = 800 and not
// 5 x 165 = 825.
TEST(BalanceRent, IdleRentShrinksInHigherDistricts) {
    const BalanceRent rent{};
    // Five apartments; at district level 4 the idle share 207 is made readable as 200.
    EXPECT_EQ(rent.GetRentIdle(MakeBuilding(RESIDENTS, 20000, 1), 5), 1000);
    EXPECT_EQ(rent.GetRentIdle(MakeBuilding(RESIDENTS, 20000, 4), 5), 1000);
    EXPECT_EQ(rent.GetRentIdle(MakeBuilding(RESIDENTS, 20000, 1), 2), 400);
    EXPECT_EQ(rent.GetRentIdle(MakeBuilding(RESIDENTS, 20000, 14), 5), 800);  // 6600 x 0.05 x 0.5 = 165, then 160
    EXPECT_EQ(rent.GetRentIdle(MakeBuilding(MEDICAL, 20000, 3), 1), 0);
}

TEST(BalanceApartments, ByOperationFloorsAndVolume) {
    const BalanceApartments apartments{};
    EXPECT_EQ(apartments.GetMaxApartments(RESIDENTS, 26000, 4), 10);  // 4 x 5 = 20, above the most
    EXPECT_EQ(apartments.GetMaxApartments(RESIDENTS, 12000, 1), 5);   // 2, raised to the fewest
    // 12000 gives 2 and 40000 gives 8, which fits one apartment per whole 5000 of volume at level
    // 1. Here 8 lies between the limits of 5 and 10, so neither changes it.
    EXPECT_EQ(apartments.GetMaxApartments(RESIDENTS, 40000, 1), 8);
    EXPECT_EQ(apartments.GetMaxApartments(STORE, 20000, 3), 6);
    EXPECT_EQ(apartments.GetMaxApartments(OFFICE, 20000, 9), 10);
    EXPECT_EQ(apartments.GetMaxApartments(UNKNOWN, 20000, 0), 2);
    // Hotels and banks are single-apartment operations.
    EXPECT_EQ(apartments.GetMaxApartments(HOTEL, 20000, 1), 1);
    EXPECT_EQ(apartments.GetMaxApartments(BANK, 20000, 5), 1);
    // These operations have no apartments at all, so a requested count of 3 also comes back as 0.
    for (const BuildingOperation service : {PARKING, FIREDEP, POLICEDEP, MEDICAL, TRAINSTATION}) {
        EXPECT_EQ(apartments.GetMaxApartments(service, 20000, 5), 0);
        EXPECT_EQ(apartments.GetApartments(service, 20000, 5, 3), 0);
    }
    // The last argument is a wish limited by the maximum of 6 for this store: 4 passes unchanged,
    // while 9 is cut to 6.
    EXPECT_EQ(apartments.GetApartments(STORE, 20000, 3, 4), 4);
    EXPECT_EQ(apartments.GetApartments(STORE, 20000, 3, 9), 6);
}

// Gathers the three amounts and the main utility in one value, so a table row can be compared in a
// single expectation. The defaulted equality compares floats exactly, which works because the
// expected amounts are whole numbers.
struct Use {
    float electricity;
    float water;
    float garbage;
    ResourceType dominant;

    bool operator==(const Use&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and prints readable values on a mismatch
// instead of raw bytes. The utility is cast because a scoped enum has no stream output.
void PrintTo(const Use& u, std::ostream* os) {
    *os << u.electricity << "/" << u.water << "/" << u.garbage << " " << static_cast<int>(u.dominant);
}

class BalanceResourcesTest : public testing::Test {
protected:
    // These are separate bits, so a building's flags can be joined with |; electricity and water
    // together are 12.
    static constexpr int kElectricity = 4;
    static constexpr int kWater = 8;
    static constexpr int kGarbage = 16;

    static Use Of(const BuildingResources& r) { return {r.electricity, r.water, r.garbage, r.dominantRT}; }

    const BalanceResources resources{};
    LogCapture log;
};

// The main utility uses 600, twice the base of 300, and one other uses 300; the third is used only
// when all three flags are set. The rows fit a choice by remainder among the flagged utilities in
// the order water, electricity, garbage. Position 4 with three flags gives 4 % 3 = 1, electricity;
// position 2 with water and electricity gives 2 % 2 = 0, water.
TEST_F(BalanceResourcesTest, MainUtilityTakesTwiceTheBase) {
    using enum ResourceType;
    struct Case {
        int flags;
        int position;
        Use use;
    };
    const Case cases[] = {
        {kElectricity | kWater | kGarbage, 4, {600, 300, 300, ELECTRICITY}},
        {kWater, 0, {300, 600, 0, WATER}},
        {kWater | kElectricity, 2, {300, 600, 0, WATER}},
        {kElectricity | kGarbage, 0, {600, 0, 300, ELECTRICITY}},
        {kWater | kGarbage, 1, {0, 300, 600, GARBAGE}},
        {kGarbage, 1, {0, 300, 600, GARBAGE}},
        {0, 5, {0, 300, 600, GARBAGE}},  // no flags: the place decides, and the third utility stays unused
        {0, 3, {300, 600, 0, WATER}},
    };
    for (const auto& [flags, position, use] : cases) {
        // Names the failing row, since all rows share the one expectation below.
        SCOPED_TRACE(testing::Message() << "flags " << flags << " position " << position);
        EXPECT_EQ(Of(resources.GetUsingResources(7, 3, 20000, flags, position, "Building_1", 1)), use);
    }
    EXPECT_TRUE(log.errors.empty());
}

// The cut to whole minutes is made on the base, before the main utility is doubled: 2 x 480 = 960,
// where doubling 500 first would leave 1000 to cut. The second case reads electricity, which is
// not the main utility here and so shows the base itself.
TEST_F(BalanceResourcesTest, BaseGrowsWithTheApartmentsLevelInWholeMinutes) {
    // 200 x 2.5 = 500, cut to 480.
    EXPECT_EQ(resources.GetUsingResources(7, 3, 20000, kWater, 0, "Building_1", 3).water, 960);
    EXPECT_EQ(resources.GetUsingResources(7, 3, 10000, kWater, 0, "Building_1", 1).electricity, 120);
}

// Three different outcomes: a low district gives an empty result without an error, a negative
// position gives an empty result with one, and a level of 11 is reported but still calculated. The
// 2520 comes from level 11 itself: 200 x 6.5 = 1300, cut to 1260, then doubled.
TEST_F(BalanceResourcesTest, LowDistrictsAndBadInputs) {
    const BuildingResources low = resources.GetUsingResources(7, 1, 20000, kWater, 0, "Building_1", 1);
    // The result keeps the building's uid even when it holds no amounts.
    EXPECT_EQ(low.buildingUid, 7);
    EXPECT_FALSE(low.HasValues());
    EXPECT_TRUE(log.errors.empty());

    const BuildingResources negative = resources.GetUsingResources(7, 3, 20000, 0, -2, "Building_1", 1);
    EXPECT_FALSE(negative.HasValues());
    EXPECT_EQ(resources.GetUsingResources(7, 3, 20000, kWater, 0, "Building_1", 11).water, 2520);
    EXPECT_EQ(log.errors, (std::vector<std::string>{
                              "GetUsingResources invalid index -2, position in district -2, building Building_1",
                              "GetUsingResources invalid apartmentUpgradeLevel passed 11",
                          }));
}

// Only bought extensions whose utility the building uses lower the amounts: 600 - 300 = 300 water
// and 300 - 180 = 120 electricity. The other three change nothing and log nothing.
TEST_F(BalanceResourcesTest, ActiveUtilityExtensionsSaveUse) {
    BuildingData building = MakeBuilding(RESIDENTS, 20000, 3);
    building.extensionsData = {
        MakeExtension("Water_Tank_", true),  // saves 300 of 600 water
        MakeExtension("Power_Box_", true),   // saves 180 of 300 electricity
        MakeExtension("Air_Vent_", false),   // not bought
        MakeExtension("Trash_Bag", true),    // garbage is not used
        MakeExtension("Helipad_", true),     // no utility
    };
    const BuildingResources use = resources.GetUsingResourcesForActiveBuilding(building, kWater, 0, "Building_1");
    EXPECT_EQ(Of(use), (Use{120, 300, 0, ResourceType::WATER}));
    EXPECT_TRUE(log.errors.empty());

    // Extensions never take the use below 0.
    building.extensionsData = {MakeExtension("Water_Tank_", true), MakeExtension("Water_Tank_", true),
                               MakeExtension("Water_Tank_", true)};
    EXPECT_EQ(resources.GetUsingResourcesForActiveBuilding(building, kWater, 0, "Building_1").water, 0);
    EXPECT_TRUE(log.errors.empty());
}

// The saving is limited by the present use, the last argument: 300 fits into 600, but a use of 120
// allows only 120. The floor of 60 is stronger than that limit, so a use of 30 still gives 60 and
// is reported. District level 1 gives 0 without a report.
TEST_F(BalanceResourcesTest, DecrementIsAtLeastAMinutesWorth) {
    EXPECT_EQ(resources.CalculateResourceUsageDecrement(3, 20000, "Building_1", "Water_Tank_", 600), 300);
    EXPECT_EQ(resources.CalculateResourceUsageDecrement(3, 20000, "Building_1", "Water_Tank_", 120), 120);
    EXPECT_EQ(resources.CalculateResourceUsageDecrement(1, 20000, "Building_1", "Water_Tank_", 600), 0);
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(resources.CalculateResourceUsageDecrement(3, 20000, "Building_1", "Water_Tank_", 30), 60);
    EXPECT_EQ(log.errors, (std::vector<std::string>{
                              "CalculateResourceUsageDecrement result is less then 60 = 60, maxValue 30, building "
                              "Building_1"}));
}

// Asking too early is logged but not refused; the caller still gets the full 600.
TEST_F(BalanceResourcesTest, UnbuiltBuildingsAreReported) {
    BuildingData building = MakeBuilding(RESIDENTS, 20000, 3);
    building.tickLeftToBuild = 10;
    EXPECT_EQ(resources.GetUsingResourcesForActiveBuilding(building, kWater, 0, "Building_1").water, 600);
    EXPECT_EQ(log.errors,
              (std::vector<std::string>{"BuildingResources should not ask for resources when building is not built"}));
}

// The values 1 and 10 for levels 1 and 4 are the sums 1 and 1 + 2 + 3 + 4. Level 12 gives 55, the
// sum up to 10, and a negative level gives 0.
TEST(BalanceCHF, ProblemValueFromDepartmentsAndCars) {
    EXPECT_EQ(BalancingUtils::MaxCHFValue(-1), 0);
    EXPECT_EQ(BalancingUtils::MaxCHFValue(1), 1);
    EXPECT_EQ(BalancingUtils::MaxCHFValue(4), 10);
    EXPECT_EQ(BalancingUtils::MaxCHFValue(12), 55);

    EXPECT_EQ(BalancingUtils::CHFValue(1, 0, 1), 1);
    EXPECT_FLOAT_EQ(BalancingUtils::CHFValue(0.5f, 21, 1), 0.5f - 21.0f / 76);
    // 100 / 76 is more than 0.5, so the difference would be negative and is held at 0.
    EXPECT_EQ(BalancingUtils::CHFValue(0.5f, 100, 1), 0);

    // The leading null checks that the supply sum skips empty entries.
    std::vector<std::shared_ptr<BuildingData>> buildings{nullptr};
    // The returned reference stays good when the vector grows, because the record lives behind a
    // shared_ptr and only the pointers move.
    auto add = [&](BuildingOperation operation, int uid, int level) -> BuildingData& {
        auto& data = buildings.emplace_back(std::make_shared<BuildingData>(MakeBuilding(operation, 20000, 3)));
        data->uid = uid;
        data->commonBuildingImprovedLevel = level;
        return *data;
    };
    add(POLICEDEP, 1, 3);
    add(POLICEDEP, 2, 2).paused = true;
    add(POLICEDEP, 3, 2).tickLeftToBuild = 5;
    add(POLICEDEP, 4, 4);
    add(MEDICAL, 5, 4);
    // Levels 3 and 4 give 6 and 10. The paused station, the unfinished one and the medical
    // building add nothing. Passing 4 as the last argument leaves out the station with uid 4, so 6
    // remains.
    EXPECT_EQ(BalancingUtils::CHFDepartmentSupply(POLICEDEP, buildings, 0), 6 + 10);
    EXPECT_EQ(BalancingUtils::CHFDepartmentSupply(POLICEDEP, buildings, 4), 6);
}

TEST(BalanceDonations, SmallAndBig) {
    mw::Random::Shared().Seed(11);
    // A second generator with the same seed predicts each draw. The mirror calls must keep the
    // order and ranges of the rewards, or the two sequences drift apart.
    mw::Random mirror(11);
    const BalanceDonations donations{};
    const DonationValue small = donations.CreateDonationReward(42, 5, DonationType::SMALL);
    EXPECT_EQ(small.actual, mirror.Range(1, 4));
    EXPECT_EQ(small.min, 1);
    EXPECT_EQ(small.max, 4);
    EXPECT_EQ(small.peopleUid, 42);
    EXPECT_EQ(small.costs, CurrencyData::SC(100));
    const DonationValue big = donations.CreateDonationReward(43, 5, DonationType::BIG);
    EXPECT_EQ(big.actual, mirror.Range(4, 8));
    EXPECT_EQ(big.type, DonationType::BIG);
    EXPECT_EQ(big.costs, CurrencyData::SC(1000000));
    for (int i = 0; i < 50; ++i) {
        const int karma = donations.CreateDonationReward(1, 1, DonationType::BIG).actual;
        EXPECT_GE(karma, 4);
        EXPECT_LE(karma, 7);
    }
}

}  // namespace
}  // namespace Vornhollow
