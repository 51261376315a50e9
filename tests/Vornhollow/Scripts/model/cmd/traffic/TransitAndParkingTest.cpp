/*
 * Covers the income from vehicles and parking buildings: what a purchase costs and saves, how
 * demand for parking follows the apartments owned, and what a tick pays out. Purchases and
 * level-ups go through the commands, and the results are read from PublicTransportationProxy,
 * ParkingProxy and PlayerProxy, which share the state. The fixture contrasts a parking building
 * without neighbours with one beside homes, an office and a hotel.
 */
#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/LogCapture.h"
#include "Vornhollow/Scripts/model/LogProxy.h"
#include "Vornhollow/Scripts/model/ParkingProxy.h"
#include "Vornhollow/Scripts/model/PublicTransportationProxy.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyBuildingCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/LevelUpApartmentsCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/LevelUpCommonBuildingImprovementCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/PauseBuildingCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/TickCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/BuyCarCmd.h"
#include "Vornhollow/ServerLogLines.h"

namespace Vornhollow {
namespace {

using enum BuildingOperation;
using CarType::BUS;
using CarType::POLICE;
using CarType::TAXI;
using CarType::YACHT;

// A parking building in the first district, where nobody lives, and one in the second beside two homes, an office
// and a hotel; the player owns one home, the office and both parking buildings.
class TransitAndParking : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        LogProxy::instance().ReadData();
        transit.ReadData(0);
        parking.ReadData(0);
        auto& lonelyParking = AddBuilding(1, PARKING);
        auto& home = AddBuilding(2, RESIDENTS);
        auto& otherHome = AddBuilding(3, RESIDENTS);
        auto& office = AddBuilding(4, OFFICE);
        auto& hotel = AddBuilding(5, HOTEL);
        auto& cityParking = AddBuilding(6, PARKING);
        District& first = AddDistrict("First", 1, 1, {&lonelyParking});
        District& second = AddDistrict("Second", 2, 2, {&home, &otherHome, &office, &hotel, &cityParking});
        LoadCity({&lonelyParking, &home, &otherHome, &office, &hotel, &cityParking});
        LoadDistricts({&first, &second});
        // The second district is opened before the purchases, three of which are for buildings in
        // it.
        DistrictProxy::instance().UnlockDistrict(2, false);
        player.GetCityPlayerData()->softCurrency = 1e9f;
        player.playerData->hardCurrency = 1000000;
        for (const int uid : {2, 4, 1, 6}) BuyBuildingCmd().Run(uid, Currency::HARD, false);
    }
    // The demand share of a parking building the player owns; GetParking must find the uid, as its
    // result is dereferenced directly.
    float Demand(int uid) { return parking.GetParking(uid)->buildingUpgradeDistribution; }

    PlayerProxy& player = PlayerProxy::instance();
    BuildingProxy& buildings = BuildingProxy::instance();
    PublicTransportationProxy& transit = PublicTransportationProxy::instance();
    ParkingProxy& parking = ParkingProxy::instance();
};

TEST_F(TransitAndParking, AVehicleIsPaidAtItsPriceOnceItsKindIsValidAndTheCashIsThere) {
    // Covers one taxi at 150000 and leaves 50000, well short of the 300000 for the second.
    player.GetCityPlayerData()->softCurrency = 200000;
    LogCapture log;
    BuyCarCmd().RunForPublicTransportation(POLICE);
    BuyCarCmd().RunForPublicTransportation(TAXI);
    EXPECT_EQ(transit.CountCars(TAXI), 1);
    EXPECT_FLOAT_EQ(player.SoftCurrency(), 50000);
    BuyCarCmd().RunForPublicTransportation(TAXI);  // the second costs 300000
    EXPECT_EQ(transit.CountCars(TAXI), 1);
    EXPECT_FLOAT_EQ(player.SoftCurrency(), 50000);
    EXPECT_EQ(log.errors,
              (std::vector<std::string>{"BuyCarCmd invalid type passed POLICE", "BuyCarCmd not enough cash"}));
    // The two refused purchases appear as errors but not in the server log, which has the one paid
    // taxi.
    EXPECT_EQ(ServerLogLines("buycar_pt"), std::vector<std::string>{"buycar_pt;150000>"});

    // Both the vehicle and the payment are on disk as soon as the purchase is made.
    EXPECT_FALSE(transit.dirty);
    EXPECT_FALSE(player.dirty);
    // The text is compared as a whole, so the order of the keys and the zero counts are part of
    // the expected file.
    EXPECT_EQ(DefaultProxy::ReadFile("PublicTransportationProxy.txt"),
              R"({"bus":0,"school":0,"taxi":1,"tram":0,"train":0,"sailboat":0,"yacht":0})");
}

TEST_F(TransitAndParking, DemandIsTheApartmentLevelsOwnedAgainstAllThatTheDistrictsUpToTheParkingsCouldHold) {
    EXPECT_FLOAT_EQ(Demand(1), 0) << "no home, hotel or office at its level or below";
    // The home and the office the player bought count one level each, which makes 2 of 40. The
    // second home and the hotel are not owned and add nothing to the 2.
    EXPECT_FLOAT_EQ(Demand(6), 2.0f / 40);
    EXPECT_EQ(parking.GetParking(6)->districtLevel, 2);
    EXPECT_EQ(parking.GetParking(6)->totalParkingSpaces, 40);

    // One more level in the home raises the 2 to 3 and leaves the 40 as it is.
    LevelUpApartmentsCmd().Run(2);
    EXPECT_FLOAT_EQ(Demand(6), 3.0f / 40);

    PauseBuildingCmd().Run(6, true, false);
    EXPECT_FLOAT_EQ(Demand(6), 0);
    EXPECT_FLOAT_EQ(parking.GetParking(6)->desiredWorkloadPercent, 0);
    // Resuming works the demand out again from the present levels, so the level-up made before the
    // pause still counts.
    PauseBuildingCmd().Run(6, false, false);
    EXPECT_FLOAT_EQ(Demand(6), 3.0f / 40);
}

TEST_F(TransitAndParking, AnImprovementOfAParkingBuildingIsOneMoreSpace) {
    // Finishes the construction at once, so that the improvement is made on a completed building.
    buildings.GetActiveBuildingDataByUid(6)->tickLeftToBuild = 0;
    LevelUpCommonBuildingImprovementCmd().Run(6);
    EXPECT_EQ(buildings.GetActiveBuildingDataByUid(6)->commonBuildingImprovedLevel, 2);
    // Going from level 1 to level 2 takes the total from 40 to 42. The other parking building
    // keeps 40, so the improvement belongs to one building.
    EXPECT_EQ(parking.GetParking(6)->totalParkingSpaces, 42);
    EXPECT_EQ(parking.GetParking(1)->totalParkingSpaces, 40);
}

TEST_F(TransitAndParking, TheTickPaysTransitAndParkingIncomeWithTheRent) {
    // Taken before there are vehicles or parked cars, as the sum at the end adds those incomes on
    // top of this tick.
    TickCmd().PlayerTick();
    const float rentOnly = player.GetIncomePerTick();
    // Adds the vehicles directly and not through a purchase, so no money changes hands.
    transit.AddCar(BUS);
    transit.AddCar(YACHT);
    ParkingData& data = *parking.GetParking(6);
    data.selectedPriceIndex = 1;
    data.currentWorkloadPercent = 0.5f;
    TickCmd().PlayerTick();
    // Half of 2 * 1 * 40 * 100 = 8000 is 4000 per minute. With 3500 from the bus and the yacht
    // that makes 7500 per minute, or 125 per tick on top of the rent.
    const float parkingPerMinute = 0.5f * (2 * 1 * 40 * 100);
    EXPECT_FLOAT_EQ(player.GetIncomePerTick(), rentOnly + (2000.0f + 1500.0f) / 60 + parkingPerMinute / 60);
}

}  // namespace
}  // namespace Vornhollow
