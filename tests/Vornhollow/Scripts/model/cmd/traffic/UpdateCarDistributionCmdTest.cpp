/*
 * Runs UpdateCarDistributionCmd against a small made-up city and checks what it leaves behind: the
 * cap on regular cars, the ordered list of wanted service cars and the locks on the lanes. The
 * tests place buildings and lanes, then change ownership, build time and pausing on the shared
 * building records. A second run shows that the command works from the current state of those
 * records.
 */
#include <gtest/gtest.h>

#include "Vornhollow/Scripts/model/CHFProxy.h"
#include "Vornhollow/Scripts/model/PublicTransportationProxy.h"
#include "Vornhollow/Scripts/model/cmd/traffic/UpdateCarDistributionCmd.h"
#include "Vornhollow/TrafficFixture.h"

namespace Vornhollow {
namespace {

using enum CarType;

class CarDistribution : public TrafficTest {
protected:
    BuildingReferences& Building(int uid, BuildingOperation operation, int floors, mw::Vec3 at) {
        BuildingReferences& building = AddBuilding(uid, operation, 1, 1, floors);
        building.transform().SetPosition(at);
        return building;
    }
    static std::shared_ptr<BuildingData> Owned(int uid) {
        return BuildingProxy::instance().GetActiveBuildingDataByUid(uid);
    }
};

TEST_F(CarDistribution, WantsServiceCarsTransitThenTheVansOfRunningBuildingsAndOpensTheirLanes) {
    BuildingReferences& parlour = Building(1, BuildingOperation::ICECREAM, 2, {0, 0, 0});
    // Fifteen floors is one too few: this office is owned and finished in both runs yet brings no
    // TV van, while the 16-floor tower brings one once it is built.
    BuildingReferences& low = Building(2, BuildingOperation::OFFICE, 15, {300, 0, 0});
    BuildingReferences& tower = Building(3, BuildingOperation::OFFICE, 16, {600, 0, 0});
    BuildingReferences& unowned = Building(4, BuildingOperation::OFFICE, 20, {900, 0, 0});
    LoadCity({&parlour, &low, &tower, &unowned});
    auto& buildings = BuildingProxy::instance();
    for (int uid : {1, 2, 3}) buildings.ActivateBuilding(uid);
    Owned(1)->tickLeftToBuild = 0;
    Owned(2)->tickLeftToBuild = 0;
    Owned(3)->tickLeftToBuild = 10;
    auto& services = CHFProxy::instance();
    services.ReadData(0, std::nullopt);
    services.EnableCHF(CHFType::HEALTH).totalCars = 2;
    services.EnableCHF(CHFType::CRIME).totalCars = 1;
    PublicTransportationProxy::instance().data = PublicTransportationData{.taxi = 1, .tram = 2};
    AddLane("Road_Parlour", {0, 0, 10}, {0, 0, 50});
    AddLane("Road_Tower", {600, 0, 10}, {600, 0, 50});
    AddLane("Road_Unowned", {900, 0, 10}, {900, 0, 50});
    SetupLanes();

    UpdateCarDistributionCmd().Run();
    // Three of four owned, which would allow 12; two lanes a lane cap it at 6.
    EXPECT_EQ(cars().maxRegularCars, 6);
    EXPECT_EQ(*cars().serviceCarDistributionOrigin,
              (std::vector{AMBULANCE, AMBULANCE, POLICE, TAXI, TRAM, TRAM, ICECREAM}));
    EXPECT_FALSE(Lane(0).locked);
    EXPECT_TRUE(Lane(1).locked);  // the tower is still being built
    EXPECT_TRUE(Lane(2).locked);

    Owned(3)->tickLeftToBuild = 0;
    // Pausing takes the ICECREAM van off the list although the parlour stays owned and built. The
    // finished tower adds TV in the same run, so the length stays at seven.
    Owned(1)->paused = true;
    UpdateCarDistributionCmd().Run();
    EXPECT_EQ(*cars().serviceCarDistributionOrigin, (std::vector{AMBULANCE, AMBULANCE, POLICE, TAXI, TRAM, TRAM, TV}));
    EXPECT_FALSE(Lane(1).locked);
    EXPECT_TRUE(Lane(2).locked);
}

TEST_F(CarDistribution, ACityWithoutBuildingsOrLanesWantsNothingAndCapsAtZero) {
    LoadCity({});
    // With no buildings there is no total to take an owned share of, so the cap has to come out as
    // 0.
    UpdateCarDistributionCmd().Run();
    EXPECT_EQ(cars().maxRegularCars, 0);
    EXPECT_TRUE(cars().serviceCarDistributionOrigin->empty());
}

}  // namespace
}  // namespace Vornhollow
