#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/LogCapture.h"
#include "Vornhollow/Scripts/model/cmd/editor/FillCityCmd.h"
#include "Vornhollow/Scripts/model/cmd/editor/TestBuildEverythingCmd.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "engine/Engine.h"

namespace Vornhollow {
namespace {

using enum MapElementType;

// Two districts: a shop listed before the home it needs, a bench and a solar plant, and a second, locked district
// with a home of its own.
class CityFill : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        shop = &AddBuilding(1, BuildingOperation::STORE, 1);
        home = &AddBuilding(2, BuildingOperation::RESIDENTS, 1);
        later = &AddBuilding(3, BuildingOperation::RESIDENTS, 2);
        for (auto* building : {shop, home, later}) GiveTemplate(*building);
        bench = &AddStreetElement(1, BENCH, 1);
        solar = &AddStreetElement(2, RESOURCE_ELECTRICITY, 1);
        solar->gameObject().SetName("ElectricalSolarpanels");
        first = &AddDistrict("First", 1, 1, {shop, home}, {bench, solar});
        second = &AddDistrict("Second", 2, 2, {later});
        LoadCity({shop, home, later});
        for (StreetElement* element : {bench, solar}) StreetProxy::instance().AddSE(element);
        LoadDistricts({first, second});
        TSequence::KillAll();
    }
    void TearDown() override {
        TSequence::KillAll();
        CityTest::TearDown();
    }
    static void Seconds(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) {
            mw::Engine::Frame(1.0 / 30, kNow, 0, 0);
            TSequence::Update();
        }
    }
    bool Owns(int uid) const { return BuildingProxy::instance().GetActiveBuildingDataByUid(uid) != nullptr; }

    PlayerProxy& player = PlayerProxy::instance();
    BuildingReferences* shop = nullptr;
    BuildingReferences* home = nullptr;
    BuildingReferences* later = nullptr;
    StreetElement* bench = nullptr;
    StreetElement* solar = nullptr;
    District* first = nullptr;
    District* second = nullptr;
};

TEST_F(CityFill, FillBuysEverythingFromAnEmptyPurseAndCompletesIt) {
    player.GetCityPlayerData()->softCurrency = 0;
    player.playerData->hardCurrency = 0;

    const auto bought = FillCityCmd().Run();
    EXPECT_EQ(bought.buildings, 3);
    EXPECT_EQ(bought.streetElements, 2);
    EXPECT_FALSE(DistrictProxy::instance().GetData(2)->isLocked);
    for (int uid : {1, 2, 3}) {
        ASSERT_TRUE(Owns(uid)) << uid;
        // Completed: the next tick finishes it.
        EXPECT_LE(BuildingProxy::instance().GetActiveBuildingDataByUid(uid)->tickLeftToBuild, 1) << uid;
    }
    EXPECT_TRUE(bench->ElementIsActive());
    EXPECT_TRUE(solar->ElementIsActive());
    EXPECT_GT(ResourceProxy::instance().GetProducingPerTick(ResourceType::ELECTRICITY), 0);

    // A second fill finds nothing left to buy.
    const auto again = FillCityCmd().Run();
    EXPECT_EQ(again.buildings, 0);
    EXPECT_EQ(again.streetElements, 0);
}

TEST_F(CityFill, TheWalkBuysAndLevelsTheListedDistrictsThenStops) {
    auto walk = std::make_shared<TestBuildEverythingCmd>();
    walk->Run();
    EXPECT_GE(player.HardCurrency(), 1000000);
    // One step each 0.05 s. The walk goes through the ordinary commands, so the first step's shop and bench are
    // refused: no home stands yet. The second buys the home and the solar plant.
    Seconds(0.5f);
    EXPECT_TRUE(walk->done());
    EXPECT_TRUE(Owns(2));
    EXPECT_TRUE(Owns(3));
    EXPECT_FALSE(Owns(1));
    EXPECT_FALSE(bench->ElementIsActive());
    EXPECT_TRUE(solar->ElementIsActive());
    const auto home = BuildingProxy::instance().GetActiveBuildingDataByUid(2);
    EXPECT_TRUE(home->IsBuilt());
    EXPECT_GT(home->GetApartmentsLevel(), 1);
    EXPECT_GT(home->GetRentLevel(), 1);
    EXPECT_GT(ResourceProxy::instance().GetUpgradeLevel(2), 1);
}

TEST_F(CityFill, TheWalkLevelsTheStartingSupplyStructureWithoutBuyingItAgain) {
    StreetProxy::instance().ActivateStreetElement(true, 2);
    ResourceProxy::instance().AddProducingElement(2, 1, ResourceType::ELECTRICITY);
    LogCapture log;
    auto walk = std::make_shared<TestBuildEverythingCmd>();
    walk->Run();
    Seconds(0.5f);
    EXPECT_TRUE(walk->done());
    // The shop was refused, so the first district is not full and the second does not open yet.
    EXPECT_EQ(log.errors, std::vector<std::string>{"cant unlock district 2"});
    EXPECT_GT(ResourceProxy::instance().GetUpgradeLevel(2), 1);
}

}  // namespace
}  // namespace Vornhollow
