/*
 * Checks how a parking's occupancy creeps towards its demand tick by tick, what rent does to
 * demand and income, and how the records are saved and read back. UpdateParking creates or updates
 * a record, ChangePriceIndex lowers the target, and OnTick moves the current value. The fixture
 * renews the shared singleton and loads slot 0 before each case.
 */
#include <vector>

#include "Vornhollow/SaveStoreFixture.h"
#include "Vornhollow/Scripts/model/ParkingProxy.h"

namespace Vornhollow {
namespace {

class ParkingProxyTest : public SaveStoreTest {
protected:
    ParkingProxyTest() {
        parking.Renew();
        parking.ReadData(0);
    }
    // Dereferences at once, so the uid must already have gone through UpdateParking.
    ParkingData& Record(int uid) { return *parking.GetParking(uid); }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) parking.OnTick();
    }

    ParkingProxy& parking = ParkingProxy::instance();
};

TEST_F(ParkingProxyTest, ANewParkingIsFreeWithFortySpacesEarnsNothingAndFillsTowardsTheWholeDemand) {
    parking.UpdateParking(9, 2, 0.6f);
    const ParkingData& data = Record(9);
    EXPECT_EQ(data.districtLevel, 2);
    EXPECT_EQ(data.selectedPriceIndex, 0);
    EXPECT_EQ(data.totalParkingSpaces, 40);
    EXPECT_FLOAT_EQ(data.desiredWorkloadPercent, 0.6f);
    // One tick adds a 120th of the target: 0.6 / 120 is 0.005, so ten ticks reach 0.05. Price step
    // 0 charges nothing, so the income stays 0.
    Ticks(10);
    EXPECT_FLOAT_EQ(data.currentWorkloadPercent, 10 * (0.6f / 120));
    EXPECT_FLOAT_EQ(parking.CalculateIncome(), 0);

    parking.UpdateParking(9, 5, 0.2f);  // a later update keeps the level the record was made with
    EXPECT_EQ(Record(9).districtLevel, 2);
    EXPECT_EQ(parking.container->list.size(), 1u);
    EXPECT_EQ(parking.GetParking(10), nullptr);
}

TEST_F(ParkingProxyTest, AHigherRentLowersTheWantedOccupancyAndTheIncomeFollowsIt) {
    struct Case {
        int step;
        float desired;
        float income;
    };
    // Each step takes a quarter off the demand, and the rent per space is 100 times level times
    // step. Step 1 at level 1: 40 spaces * 0.375 * 100 = 1500.
    for (const Case& c : {Case{0, 0.5f, 0}, Case{1, 0.375f, 1500}, Case{2, 0.25f, 2000}, Case{3, 0.125f, 1500}}) {
        parking.UpdateParking(1, 1, 0.5f);
        parking.ChangePriceIndex(1, c.step);
        ParkingData& data = Record(1);
        EXPECT_FLOAT_EQ(data.desiredWorkloadPercent, c.desired) << c.step;
        // Puts the occupancy at its target directly, sparing the ticks it would need.
        data.currentWorkloadPercent = data.desiredWorkloadPercent;
        EXPECT_FLOAT_EQ(parking.CalculateIncomeForParking(1), c.income) << c.step;
        EXPECT_FLOAT_EQ(parking.CalculateIncomePerTick(), c.income / 60) << c.step;
    }
    EXPECT_EQ(parking.GetRentPerParkingSpace(3), (std::vector<float>{0, 300, 600, 900}));
}

TEST_F(ParkingProxyTest, OccupancyRisesByAtLeastItsShareOfTheTargetAndFallsHalfAsFast) {
    parking.UpdateParking(1, 1, 0.31f);
    ParkingData& data = Record(1);
    data.currentWorkloadPercent = 0.30f;
    // A tick adds 0.31 / 120, about 0.00258, so three reach about 0.3078. The fourth would
    // overshoot and is cut to exactly 0.31; after that nothing changes and dirty stays false.
    Ticks(3);
    EXPECT_LT(data.currentWorkloadPercent, 0.31f);
    parking.dirty = false;
    Ticks(1);
    EXPECT_FLOAT_EQ(data.currentWorkloadPercent, 0.31f);
    EXPECT_TRUE(parking.dirty);
    parking.dirty = false;
    Ticks(1);
    EXPECT_EQ(data.currentWorkloadPercent, 0.31f);
    EXPECT_FALSE(parking.dirty);

    parking.UpdateParking(1, 1, 0);  // paused: no demand
    Ticks(1);
    EXPECT_FLOAT_EQ(data.currentWorkloadPercent, 0.31f - 0.0001f);
    parking.UpdateParking(1, 1, 0.24f);
    data.currentWorkloadPercent = 0.5f;
    // The fall is half a 120th of the target: 0.24 / 120 / 2 = 0.001. With a target of 0 that
    // share would be nothing, yet the occupancy above still fell by 0.0001.
    Ticks(1);
    EXPECT_FLOAT_EQ(data.currentWorkloadPercent, 0.5f - 0.001f);
}

TEST_F(ParkingProxyTest, TheFileListsTheRecordsInTheirKeyOrderAndADamagedOneStartsEmpty) {
    parking.ReadData(2);
    parking.UpdateParking(4, 3, 0.5f);
    parking.ChangePriceIndex(4, 2);
    parking.SaveDataImmediately();
    EXPECT_FALSE(parking.dirty);
    // The slot number leads the file name. The target is stored as 0.25, after the rent, and the
    // full demand of 0.5 is kept beside it.
    EXPECT_EQ(File("2_ParkingProxy"),
              R"({"list":[{"buildingUid":4,"districtLevel":3,"selectedPriceIndex":2,"totalParkingSpaces":40,)"
              R"("desiredWorkloadPercent":0.25,"currentWorkloadPercent":0,"buildingUpgradeDistribution":0.5}]})");

    // Loading another slot first drops the record from memory, so the next read has to take it
    // from the file.
    parking.ReadData(0);
    EXPECT_EQ(parking.GetParking(4), nullptr);
    parking.ReadData(2);
    EXPECT_EQ(Record(4).selectedPriceIndex, 2);

    files_->WriteText("2_ParkingProxy", "{\"list\":[");
    parking.ReadData(2);
    ASSERT_TRUE(parking.container);
    EXPECT_TRUE(parking.container->list.empty());
}

}  // namespace
}  // namespace Vornhollow
