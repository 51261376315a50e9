/*
 * Tests the model of electricity, water and garbage: what structures produce, what buildings use,
 * and what is left in store. Each OnTick adds production and takes off use, both kept as amounts
 * that are divided by 60 for one tick. The fixture begins with a city read from no file, and tests
 * fill the store directly or register structures and buildings before ticking. Rejected arguments
 * are checked through the captured error log.
 */
#include <gtest/gtest.h>

#include "Vornhollow/GameReset.h"
#include "Vornhollow/LogCapture.h"
#include "Vornhollow/Scripts/model/ResourceProxy.h"
#include "engine/core/Records.h"
#include "engine/services/MemoryFileStore.h"
#include "engine/services/Services.h"

namespace Vornhollow {
namespace {

using enum ResourceType;

class Utilities : public testing::Test {
protected:
    void SetUp() override {
        test::ResetGame();
        resources.ReadData(0, std::nullopt);
        // Cleared so that the flag seen after adding a structure comes from that call.
        resources.dirty = false;
    }
    void TearDown() override { test::ResetGame(); }
    // Builds the use of one building; amounts left out are zero, which means the building does not
    // need that resource.
    static BuildingResources Use(int uid, float electricity, float water = 0, float garbage = 0) {
        BuildingResources br(uid);
        br.electricity = electricity;
        br.water = water;
        br.garbage = garbage;
        return br;
    }

    ResourceProxy& resources = ResourceProxy::instance();
};

TEST_F(Utilities, ProductionAndUpgradePricesFollowTheirFormulas) {
    EXPECT_EQ(ResourceProxy::CalculateProducingResources(1, 1), 120);
    EXPECT_EQ(ResourceProxy::CalculateProducingResources(2, 1), 180);
    EXPECT_EQ(ResourceProxy::CalculateLevelUpCostsByUpgradeLevel(1, 1), CurrencyData::SC(900));
    EXPECT_EQ(ResourceProxy::CalculateLevelUpCostsByUpgradeLevel(3, 1), CurrencyData::SC(2500));
    EXPECT_EQ(ResourceProxy::GetCostsToActivate(Currency::HARD, 7), 1);
    EXPECT_EQ(ResourceProxy::GetCostsToActivate(Currency::SOFT, 1), 500);

    LogCapture log;
    // Upgrade levels run from 1 to 10, so 11 and 0 are the nearest values outside on either side.
    ResourceProxy::CalculateProducingResources(11, 1);
    ResourceProxy::CalculateLevelUpCostsByUpgradeLevel(0, 1);
    EXPECT_EQ(log.errors,
              (std::vector<std::string>{"CalculateProducingResources invalid upgrade level passed 11",
                                        "CalculateLevelUpCostsByUpgradeLevel invalid upgrade level passed 0"}));
}

TEST_F(Utilities, StructuresProduceEachTickAndLevelUpToTheTop) {
    resources.AddProducingElement(7, 1, WATER);
    // The uid identifies the structure, so adding it again does not count twice.
    resources.AddProducingElement(7, 1, WATER);
    EXPECT_EQ(resources.GetTotalProducingStructures(), 1);
    EXPECT_TRUE(resources.dirty);
    // Level 1 makes 120, which is 120 / 60 = 2 per tick; the multiplier of 2 set next turns that
    // into 4 when the tick runs.
    EXPECT_EQ(resources.GetProducingPerTick(WATER), 2);
    resources.SetProductionMult(WATER, 2);
    resources.OnTick();
    EXPECT_EQ(resources.GetAvailable(WATER), 4);
    EXPECT_EQ(resources.GetTendencies(WATER), 4);
    EXPECT_EQ(resources.GetAvailable(ELECTRICITY), 0);

    std::vector<int> upgraded;
    resources.StartListening(ResourceProxy::EVENT_UPGRADE_STRUCTURE,
                             [&](const EventData& data) { upgraded.push_back(data.DataInt()); });
    EXPECT_TRUE(resources.StructureUpgradeLevel(7, 1));
    // Level 2 makes 180, so 3 per tick; the multiplier is not part of this figure.
    EXPECT_EQ(resources.GetProducingResourcesPerTick(7), 3);
    // Eight more steps lead from level 2 to 10, which with the first makes the nine upgrade events
    // counted below. The two refused calls raise none.
    for (int level = 3; level <= 10; ++level) EXPECT_TRUE(resources.StructureUpgradeLevel(7, 1));
    EXPECT_TRUE(resources.MaxUpgradeLevelReached(7));

    LogCapture log;
    EXPECT_FALSE(resources.StructureUpgradeLevel(7, 1));
    EXPECT_FALSE(resources.StructureUpgradeLevel(8, 1));
    EXPECT_EQ(resources.GetUpgradeLevel(7), 10);
    EXPECT_EQ(upgraded.size(), 9u);
    EXPECT_EQ(log.errors,
              (std::vector<std::string>{"ResourceProxy StructureUpgradeLevel structure 7, max level reached 10",
                                        "ResourceProxy StructureUpgradeLevel unknown structure 8"}));
}

TEST_F(Utilities, UseDrainsTheStoreDownToNothing) {
    resources.availableResourcesDict[ELECTRICITY] = 1.7f;
    resources.SetUsingResources(Use(1, 30));
    // A use of 30 takes 30 / 60 = 0.5 per tick, so 1.7 goes to 1.2 and then 0.7. The store already
    // counts as short at 0.7, though that would cover one more tick.
    resources.OnTick();
    EXPECT_FLOAT_EQ(resources.GetAvailable(ELECTRICITY), 1.2f);
    EXPECT_FALSE(resources.IsShort(ELECTRICITY));
    resources.OnTick();
    EXPECT_FLOAT_EQ(resources.GetAvailable(ELECTRICITY), 0.7f);
    EXPECT_TRUE(resources.IsShort(ELECTRICITY));
    resources.OnTick();
    // From 0.2 this tick would reach -0.3, but the store stops at 0.
    resources.OnTick();
    EXPECT_EQ(resources.GetAvailable(ELECTRICITY), 0);
    EXPECT_FALSE(resources.IsShort(WATER));
    // The water store is empty too, but a building that uses no water cannot lack it.
    EXPECT_EQ(resources.HasNotEnoughAvailableForTick(Use(2, 60, 0, 6)),
              (std::vector<ResourceType>{ELECTRICITY, GARBAGE}));
}

TEST_F(Utilities, ABuildingsUseIsRegisteredOnceAndRemovedWhole) {
    resources.SetUsingResources(Use(1, 30, 10));
    // The second call replaces the first for building 1, so the total is 20 + 6 = 26 and not 56.
    resources.SetUsingResources(Use(1, 20, 5));
    resources.SetUsingResources(Use(2, 6));
    EXPECT_EQ(resources.GetUsing(ELECTRICITY), 26);
    EXPECT_EQ(resources.GetUsing(WATER), 5);

    // An all-zero use does not overwrite the earlier one: building 2 stays registered and still
    // draws its 6 below. Only removal ends its use.
    resources.SetUsingResources(Use(2, 0));
    EXPECT_TRUE(resources.BuildingIsUsingResources(2));
    resources.RemoveUsingResources(1);
    // Removing a building again takes nothing more off the total, which stays at 6.
    resources.RemoveUsingResources(1);
    EXPECT_EQ(resources.GetUsing(ELECTRICITY), 6);
    EXPECT_EQ(resources.GetUsing(WATER), 0);
    EXPECT_TRUE(resources.HasBuildingWithUsingResources());
    resources.RemoveUsingResources(2);
    EXPECT_FALSE(resources.HasBuildingWithUsingResources());
}

TEST_F(Utilities, TheFileKeepsStoreAndStructuresButNotTheUse) {
    resources.AddProducingElement(3, 1, GARBAGE);
    resources.availableResourcesDict[WATER] = 12.5f;
    resources.SetUsingResources(Use(1, 30));
    resources.SaveDataImmediately();
    EXPECT_FALSE(resources.dirty);
    const std::string text = mw::ToJson(*resources.rdataContainer);
    EXPECT_EQ(text, R"({"availableResources":[{"rtype":1,"value":0},{"rtype":2,"value":12.5},{"rtype":3,"value":0}],)"
                    R"("producingElements":[{"uid":3,"upgradeLevel":1,"addPerTick":2,"rtype":3}]})");

    EXPECT_EQ(mw::Services::Get().files->ReadText("ResourceProxy1"), text);

    // Moving the index by hand writes the same state as city 2. Reading city 0 from nothing then
    // empties the memory, so the values found afterwards come from the store.
    resources.cityIndex = 2;
    resources.SaveDataImmediately();
    resources.ReadData(0, std::nullopt);
    resources.ReadData(2);
    EXPECT_EQ(resources.cityIndex, 2);
    EXPECT_EQ(resources.GetAvailable(WATER), 12.5f);
    EXPECT_EQ(resources.GetTendencies(WATER), 0);
    // Use is not saved, so buildings have to be registered again after a read.
    EXPECT_EQ(resources.GetUsing(ELECTRICITY), 0);
    EXPECT_EQ(resources.GetUpgradeLevel(3), 1);
}

TEST_F(Utilities, AnUnreadableFileGivesAFreshCityAndUnknownKindsAreReported) {
    resources.ReadData(1, std::string("{\"availableResources\":"));
    EXPECT_EQ(resources.GetTotalProducingStructures(), 0);
    // A fresh city still has an entry for each of the three resources.
    EXPECT_EQ(resources.rdataContainer->availableResources.size(), 3u);

    LogCapture log;
    // An unknown kind gives -1, which cannot be mistaken for an empty store, and logs one error
    // per call.
    EXPECT_EQ(resources.GetAvailable(UNDEFINED), -1);
    EXPECT_EQ(resources.GetUsing(UNDEFINED), -1);
    EXPECT_EQ(resources.GetTendencies(UNDEFINED), -1);
    EXPECT_EQ(log.errors, (std::vector<std::string>{"ResourceProxy GetAvailable unknown type UNDEFINED",
                                                    "ResourceProxy GetUsing unknown type UNDEFINED",
                                                    "ResourceProxy GetTendencies unknown type UNDEFINED"}));
}

}  // namespace
}  // namespace Vornhollow
