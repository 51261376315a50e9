/*
 * Exercises the upgrades of finished buildings: rent and apartment levels, extensions, service
 * improvements and pausing. The fixture buys a home and a police station for gems, so both are
 * complete and running when a test starts. Each command changes the building's record, and where
 * utilities are involved the resource model must follow: a running building's use is updated, a
 * paused one's stays absent until it resumes.
 */
#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/LogCapture.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyAllExtensionsCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyBuildingCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/BuyExtensionCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/LevelUpApartmentsCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/LevelUpCommonBuildingImprovementCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/LevelUpRentCmd.h"
#include "Vornhollow/Scripts/model/cmd/city/PauseBuildingCmd.h"

namespace Vornhollow {
namespace {

using enum BuildingOperation;
using enum ResourceType;

class Upgrades : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        home = &AddBuilding(1, RESIDENTS, 3);
        home->resourceFlags = 1 << 2;
        // The extensions are attached before the city is loaded; the tests later find them under
        // names without the trailing number.
        AddExtension("Antenna_01", {home});
        AddExtension("Water_Tank_01", {home});
        police = &AddBuilding(2, POLICEDEP, 3);
        District& district = AddDistrict("First", 1, 3, {home, police});
        District& next = AddDistrict("Next", 2, 4, {});
        LoadCity({home, police});
        LoadDistricts({&district, &next});
        player.GetCityPlayerData()->softCurrency = 1e9f;
        player.playerData->hardCurrency = 1000;
        // The home has to be bought first, because the store of offers refuses other operations
        // until the player owns a residents building.
        BuyBuildingCmd().Run(1, Currency::HARD, false);
        BuyBuildingCmd().Run(2, Currency::HARD, false);
    }
    // Fetches the record on each call, so a test reads the present state after a command.
    std::shared_ptr<BuildingData> Home() { return buildings.GetActiveBuildingDataByUid(1); }

    PlayerProxy& player = PlayerProxy::instance();
    BuildingProxy& buildings = BuildingProxy::instance();
    ResourceProxy& resources = ResourceProxy::instance();
    BuildingReferences* home = nullptr;
    BuildingReferences* police = nullptr;
};

TEST_F(Upgrades, RentLevelsEndAtTheTopAndNeedAFinishedBuilding) {
    // Puts the finished home back under construction, where the level must stay at 1.
    Home()->tickLeftToBuild = 5;
    LevelUpRentCmd().Run(1);
    EXPECT_EQ(Home()->GetRentLevel(), 1);
    Home()->tickLeftToBuild = 0;

    const float cash = player.SoftCurrency();
    // Read before levelling, because the price depends on the present state of the record.
    const float price = Home()->GetRentLevelupCosts();
    LevelUpRentCmd().Run(1);
    EXPECT_EQ(Home()->GetRentLevel(), 2);
    // Near 1e9 neighbouring floats are 64 apart, so the payment is compared with a tolerance of a
    // few such steps and not exactly.
    EXPECT_FLOAT_EQ(player.SoftCurrency(), cash - price);
    // Eight runs take the level from 2 to 10. The run after that must neither raise it nor charge
    // anything.
    for (int level = 3; level <= 10; ++level) LevelUpRentCmd().Run(1);
    EXPECT_EQ(Home()->GetRentLevel(), 10);
    const float atTop = player.SoftCurrency();
    LevelUpRentCmd().Run(1);
    EXPECT_EQ(player.SoftCurrency(), atTop);
}

TEST_F(Upgrades, ApartmentsOfARunningBuildingUseMoreAndOfAPausedOneNothing) {
    const float before = resources.GetUsing(ELECTRICITY);
    int changed = 0;
    resources.StartListening(ResourceProxy::EVENT_CHANGED_USING_RESOURCES, [&](const EventData&) { ++changed; });
    LevelUpApartmentsCmd().Run(1);
    EXPECT_EQ(Home()->GetApartmentsLevel(), 2);
    EXPECT_GT(resources.GetUsing(ELECTRICITY), before);
    // Replacing the old use with the new one must be announced as one change, not as a removal and
    // an addition.
    EXPECT_EQ(changed, 1);

    PauseBuildingCmd().Run(1, true, false);
    EXPECT_FALSE(resources.BuildingIsUsingResources(1));
    // The level still rises during a pause, but levelling must not register the building's use
    // again. Only the resume below does that.
    LevelUpApartmentsCmd().Run(1);
    EXPECT_EQ(Home()->GetApartmentsLevel(), 3);
    EXPECT_FALSE(resources.BuildingIsUsingResources(1));
    PauseBuildingCmd().Run(1, false, false);
    EXPECT_TRUE(resources.BuildingIsUsingResources(1));
}

TEST_F(Upgrades, AnExtensionIsPaidOnceAndAPausedBuildingStillUsesNothing) {
    const ExtensionData* antenna = Home()->GetExtensionByShortName("Antenna_");
    // Stops the test before the pointer is used if the extension was not found.
    ASSERT_NE(antenna, nullptr);
    const float cash = player.SoftCurrency();
    BuyExtensionCmd().Run(1, antenna->uid);
    EXPECT_TRUE(Home()->HasActiveExtension("Antenna_"));
    const float paid = cash - player.SoftCurrency();
    EXPECT_GT(paid, 0);
    // Created after the first purchase, so the single error counted below belongs to the repeated
    // one.
    LogCapture log;
    BuyExtensionCmd().Run(1, antenna->uid);
    EXPECT_FLOAT_EQ(cash - player.SoftCurrency(), paid);
    EXPECT_EQ(log.errors.size(), 1u);

    PauseBuildingCmd().Run(1, true, false);
    // Buying during a pause activates the extension without bringing the building's use back.
    BuyExtensionCmd().Run(1, Home()->GetExtensionByShortName("Water_Tank_")->uid);
    EXPECT_TRUE(Home()->HasActiveExtension("Water_Tank_"));
    EXPECT_FALSE(resources.BuildingIsUsingResources(1));
}

TEST_F(Upgrades, AllExtensionsAtOnce) {
    BuyAllExtensionsCmd().Run(1);
    EXPECT_TRUE(Home()->HasActiveExtension("Antenna_"));
    EXPECT_TRUE(Home()->HasActiveExtension("Water_Tank_"));
    // Nothing may be left to buy, which also covers extensions not named above.
    EXPECT_FALSE(buildings.HasActivateableExtensionsData(1));
}

TEST_F(Upgrades, AServiceBuildingImprovesWhereOthersCannot) {
    // The police station rises from 1 to 2. The same command leaves the home at 1, as its
    // operation has no such improvement.
    LevelUpCommonBuildingImprovementCmd().Run(2);
    EXPECT_EQ(buildings.GetActiveBuildingDataByUid(2)->commonBuildingImprovedLevel, 2);
    LogCapture log;
    LevelUpCommonBuildingImprovementCmd().Run(1);
    EXPECT_EQ(Home()->commonBuildingImprovedLevel, 1);
}

TEST_F(Upgrades, PausingRemovesTheUseAndAManualResumeClearsTheAutomaticFlag) {
    std::vector<int> paused;
    buildings.StartListening(BuildingProxy::EVENT_PAUSE, [&](const EventData& d) { paused.push_back(d.DataInt()); });
    // The third argument marks the pause as automatic, which the record keeps in a flag of its
    // own.
    PauseBuildingCmd().Run(1, true, true);
    EXPECT_TRUE(Home()->paused);
    EXPECT_TRUE(Home()->autoPaused);
    EXPECT_FALSE(resources.BuildingIsUsingResources(1));

    LogCapture log;
    // Pausing a paused building is reported and changes nothing, even though this request is
    // manual and the pause was automatic.
    PauseBuildingCmd().Run(1, true, false);
    EXPECT_EQ(log.errors, std::vector<std::string>{"PauseBuildingCmd building pause status not changed (True) uid 1"});

    PauseBuildingCmd().Run(1, false, false);
    EXPECT_FALSE(Home()->paused);
    EXPECT_FALSE(Home()->autoPaused);
    EXPECT_TRUE(resources.BuildingIsUsingResources(1));
    // Two events for three commands: the first pause and the resume. The refused one sends none.
    EXPECT_EQ(paused, (std::vector<int>{1, 1}));
}

}  // namespace
}  // namespace Vornhollow
