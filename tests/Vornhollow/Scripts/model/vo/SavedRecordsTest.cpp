/*
 * Checks the JSON written for the building and player records against exact text, and reads it
 * back to see what survives. The expected strings fix key names, key order and the form of empty
 * values, so renaming, moving or adding a saved field breaks them. Fields that are not described
 * for saving come back with their defaults after reading.
 */
#include <gtest/gtest.h>

#include "Vornhollow/BuildingFixture.h"
#include "Vornhollow/Scripts/model/vo/BuildingDataContainer.h"
#include "Vornhollow/Scripts/model/vo/PlayerData.h"
#include "engine/core/Records.h"

namespace Vornhollow {
namespace {

TEST(SavedRecords, TheBuildingFileWritesOnlyWhatIsSavedInOrder) {
    BuildingDataContainer container;
    container.uidCounter = 3;
    BuildingData building = MakeBuilding(BuildingOperation::STORE, 20000, 3, 2);
    building.uid = 12;
    building.IncrementRentLevel();
    ExtensionData helipad = MakeExtension("Helipad_", true, 0.15f);
    helipad.uid = 3;
    helipad.position = {10, 0, -4};
    building.extensionsData = {helipad};
    // The null entry is deliberate: it is written as null and read back as an empty pointer, so
    // later entries keep their index.
    container.activeBuildings = {std::make_shared<BuildingData>(building), nullptr};

    const std::string json = mw::ToJson(container);
    // The operation, rent and dirtyFlag do not appear in the text. The rentLevel of 2 comes from
    // the one increment above, starting from level 1.
    EXPECT_EQ(json,
              R"({"uidCounter":3,"activeBuildings":[{"extensionsData":[{"uid":3,"shortName":"Helipad_","active":true,)"
              R"("position":{"x":10,"y":0,"z":-4},"addRentPercent":0.15,"decCostsPercent":0}],"tickLeftToBuild":0,)"
              R"("uid":12,"rentLevel":2,"apartmentsLevel":1,"autoPaused":false,"paused":false,)"
              R"("commonBuildingImprovedLevel":1},null]})");

    BuildingDataContainer read;
    ASSERT_TRUE(mw::FromJson(json, read));
    // The size has to be right before the entries are indexed and dereferenced below.
    ASSERT_EQ(read.activeBuildings.size(), 2u);
    EXPECT_EQ(read.activeBuildings[1], nullptr);
    const BuildingData& loaded = *read.activeBuildings[0];
    EXPECT_EQ(loaded.GetRentLevel(), 2);
    EXPECT_EQ(loaded.extensionsData[0].position, helipad.position);
    EXPECT_EQ(loaded.extensionsData[0].addRentPercent, 0.15f);
    // What comes from the scene, and the caches, start afresh.
    EXPECT_EQ(loaded.buildingOperation, BuildingOperation::UNKNOWN);
    EXPECT_TRUE(loaded.dirtyFlag);
    EXPECT_EQ(loaded.rent, 0);
}

TEST(SavedRecords, PlayerFileKeepsEmptyCitySlotsEmptyAndNeverTheTags) {
    PlayerData player;
    player.cities[0] = CityPlayerData{.softCurrency = 2500.5f, .isLocked = false};
    player.cities[0]->SetupBoosters();
    player.cities[0]->districtRewardOwed = 2000;
    player.cities[2] = CityPlayerData{};
    player.appVersions = {"2.9.0", "3.0.1"};
    // The value is larger than 2147483647, the most a signed 32-bit integer holds, so a narrower
    // field would lose it on the way through the file.
    player.timestampFirstStart = 4102444800;  // beyond 32 bits
    // Set so that there is something to leave out: the key must be missing from the text, and the
    // map must be empty after reading.
    player.tags["segment"] = "whale";

    const std::string json = mw::ToJson(player);
    EXPECT_EQ(json.find("tags"), std::string::npos);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // without comparing the whole text.
    EXPECT_EQ(json.rfind(R"({"totalHcPurchased":0,"totalVideosWatched":0,"cheatDetections":0,"cities":[{)", 0), 0u);

    PlayerData read;
    ASSERT_TRUE(mw::FromJson(json, read));
    EXPECT_EQ(read.GetTotalCitiesUnlocked(), 1);
    EXPECT_EQ(read.GetSC(), 2500.5f);
    EXPECT_EQ(read.cities[0]->boosters.size(), 16u);
    // A record made of defaults is still a record: slot 2 comes back present and locked, while
    // slots 1 and 9 come back empty.
    EXPECT_TRUE(read.cities[2].has_value());
    EXPECT_TRUE(read.cities[2]->isLocked);
    EXPECT_EQ(read.cities[0]->districtRewardOwed, 2000);
    // An unset reward stays unset and does not turn into 0, so code can still tell it from an owed
    // amount such as the 2000 in slot 0.
    EXPECT_EQ(read.cities[2]->districtRewardOwed, std::nullopt);
    EXPECT_FALSE(read.cities[1].has_value());
    EXPECT_FALSE(read.cities[9].has_value());
    EXPECT_EQ(read.appVersions, player.appVersions);
    EXPECT_EQ(read.timestampFirstStart, 4102444800);
    EXPECT_TRUE(read.tags.empty());
}

TEST(SavedRecords, ThePlayerFileWritesEveryKeyInOrder) {
    PlayerData player;
    player.hardCurrency = 7;
    player.cities[0] = CityPlayerData{.softCurrency = 2500.5f};
    player.cities[0]->SetupBoosters();
    // One booster is enough to show the layout and keeps the expected text short.
    player.cities[0]->boosters.resize(1);
    // Enums are written as numbers, as in "type":2, so renumbering them would change the meaning
    // of existing saves. Unset optionals are written as null, not skipped, which gives nine nulls
    // after the one city. The player and the city each have a softCurrency key, and only the
    // city's was set.
    EXPECT_EQ(mw::ToJson(player),
              R"({"totalHcPurchased":0,"totalVideosWatched":0,"cheatDetections":0,"cities":[{"addIdleCashTimeSec":0,)"
              R"("idleCashToCollect":0,"idleCashToCollectSecPassed":0,"softCurrency":2500.5,"idleSoftCurrency":0,)"
              R"("timestampCityGoesIntoBackground":0,"builtProgress":0,"buildProgressTicks":0,"isLocked":true,)"
              R"("boosters":[{"type":2,"quantity":0,"ticksLeft":0,"completeTimestamp":0,"isActive":false}],)"
              R"("karma":150,"karmaMax":300,"endRewardCollected":false,"districtRewardOwed":null},)"
              R"(null,null,null,null,null,null,null,null,null],)"
              R"("hardCurrency":7,"cityIndex":0,"firstSetupTimestamp":0,"timestampAppGoesIntoBackground":0,)"
              R"("softCurrency":0,"timestampFirstStart":0,"lastUnlockedStatueTimestamp":0,"didTutorial":false,)"
              R"("didShowCitySelect":false,"didShowCityIntro":false,"purchasedNoBuildtimeOffer":false,)"
              R"("purchasedHatOffer":false,"timestampNoBuildtimeOfferEnding":0,"timestampHatOfferEnding":0,)"
              R"("timestampLastLifetimeGemsApplied":-1,"rateAppStatus":0,"timeManipulationPunishmentTicks":0,)"
              R"("appVersions":[],"playTimeTicks":0,"overallKarmaReceived":150,"timestampFirstOfferEnding":0,)"
              R"("timestampLifetimeGemsEnding":0,"timestamp7DaysOfflineReward":0,)"
              R"("jpData":{"totalRequested":0,"totalClaimed":0,"askAfterSessions":0},)"
              R"("settings":{"settingCars":true,"settingPeople":true,"settingSound":true,"settingMusic":true,)"
              R"("settingClouds":true,"settingEffects2":false,"settingShadows":false},)"
              R"("abTests":{"showChat":1,"usePriceMults":0,"highDoubleIncomeWithVids":-1,"maxPeople":-1}})");
}

}  // namespace
}  // namespace Vornhollow
