/*
 * Plays one building through purchase, construction, a rent level, an automatic pause, saving and
 * reloading, using the real commands and models. Tick stands in for the game's tick and passes
 * finished buildings and shortages on to the commands. The test then saves, drops the state in
 * memory and reads the files again, so the final checks compare with what was written.
 */
#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/Scripts/model/cmd/city/BuiltCompletedCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyBuildingCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/LevelUpRentCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/PauseBuildingCmd.h"
#include "Vornhollow/Scripts/model/vo/ResourceTypeUtil.h"

namespace Vornhollow {
namespace {

using enum BuildingOperation;

// One building's life through the city models: bought, built over ticks, levelled, paused by a shortage of
// electricity, saved, and found again as it was after the models started afresh from the files.
class BuildingLife : public CityTest {
protected:
    void Scene() {
        home = &AddBuilding(1, RESIDENTS, 3);
        // This is the electricity bit, so the shortage made later hits a utility the building
        // really uses. The district's level 3 matters too, since a building at level 1 uses no
        // utilities.
        home->resourceFlags = 1 << 2;
        District& first = AddDistrict("First", 1, 3, {home});
        District& next = AddDistrict("Next", 2, 4, {});
        LoadCityFromFiles();
        LoadDistricts({&first, &next}, 0, DistrictProxy::ReadFile("DistrictProxy14.txt"));
    }
    // Runs at the start and again after the reset. The records are read first, then the scene's
    // building is registered and set up from them, and the resource model is read last.
    void LoadCityFromFiles() {
        auto& buildings = BuildingProxy::instance();
        buildings.ReadData(0);
        buildings.AddBuilding(home);
        buildings.SetupBuildings();
        ResourceProxy::instance().ReadData(0);
    }
    // The tick's share of the city models, in its order.
    void Tick() {
        // Resources tick before buildings, so a building finished in this tick starts to use
        // utilities only afterwards and is first charged in the next one.
        auto& resources = ResourceProxy::instance();
        auto& buildings = BuildingProxy::instance();
        resources.OnTick();
        buildings.OnTick();
        if (!buildings.completedBuildingsByTick.empty()) BuiltCompletedCmd().Run(buildings.completedBuildingsByTick);
        // Emptied once handled, otherwise the same uid would be completed again in the next tick.
        buildings.completedBuildingsByTick.clear();
        PlayerProxy::instance().OnTick();
        for (const ResourceType rt : ResourceTypeUtil::AllResources) {
            if (!resources.IsShort(rt)) continue;
            for (const auto& record : buildings.GetActiveBuildingDataList()) {
                if (!record->IsBuilt() || record->paused) continue;
                PauseBuildingCmd().Run(record->uid, true, true);
                // At most one building is paused per tick. Leaving at once also ends the walk over
                // the list after the command has changed the building.
                return;
            }
        }
    }
    static void SaveAll() {
        // The list type is spelled out because the pointers have different types, from which no
        // common element type can be deduced.
        for (DefaultProxy* proxy : std::initializer_list<DefaultProxy*>{
                 &BuildingProxy::instance(), &DistrictProxy::instance(), &PlayerProxy::instance(),
                 &ResourceProxy::instance(), &StreetProxy::instance()})
            proxy->SaveDataImmediately();
    }

    BuildingReferences* home = nullptr;
};

TEST_F(BuildingLife, BoughtBuiltLevelledPausedSavedAndFoundAgain) {
    Scene();
    auto& player = PlayerProxy::instance();
    auto& buildings = BuildingProxy::instance();
    BuyBuildingCmd().Run(1, Currency::SOFT, false);
    const int buildTicks = buildings.GetActiveBuildingDataByUid(1)->tickLeftToBuild;
    ASSERT_GT(buildTicks, 0);

    // Plenty of every utility keeps a shortage from pausing the building before the test asks for
    // one.
    for (const ResourceType rt : ResourceTypeUtil::AllResources)
        ResourceProxy::instance().availableResourcesDict[rt] = 1e6f;
    int completed = 0;
    buildings.StartListening(BuildingProxy::EVENT_BUILDING_COMPLETED, [&](const EventData&) { ++completed; });
    // Exactly as many ticks as the record asked for must finish it, and the event must come once.
    for (int tick = 0; tick < buildTicks; ++tick) Tick();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(ResourceProxy::instance().BuildingIsUsingResources(1));

    LevelUpRentCmd().Run(1);
    EXPECT_EQ(buildings.GetActiveBuildingDataByUid(1)->GetRentLevel(), 2);

    ResourceProxy::instance().availableResourcesDict[ResourceType::ELECTRICITY] = 0;
    Tick();
    // A building paused by the first tick is skipped by the second, so the pause command is not
    // repeated.
    Tick();
    const auto record = buildings.GetActiveBuildingDataByUid(1);
    EXPECT_TRUE(record->paused);
    EXPECT_TRUE(record->autoPaused);
    EXPECT_FALSE(ResourceProxy::instance().BuildingIsUsingResources(1));
    // Taken after the last tick, so nothing is earned or spent between this value and the saved
    // one.
    const float cash = player.SoftCurrency();

    SaveAll();
    player.playerData.reset();
    buildings.Reset();
    // Switched off by hand, so that finding it active below proves that loading turned it on
    // again.
    home->gameObject().SetActive(false);
    player.ReadData();
    LoadCityFromFiles();

    // Looked up anew, because the earlier pointer still holds the record from before the reset.
    const auto again = buildings.GetActiveBuildingDataByUid(1);
    ASSERT_TRUE(again);
    EXPECT_TRUE(home->BuildingIsActive());
    EXPECT_FALSE(home->scaffolding->activeSelf());
    EXPECT_EQ(again->GetRentLevel(), 2);
    EXPECT_TRUE(again->paused && again->autoPaused);
    EXPECT_FLOAT_EQ(player.SoftCurrency(), cash);
}

}  // namespace
}  // namespace Vornhollow
