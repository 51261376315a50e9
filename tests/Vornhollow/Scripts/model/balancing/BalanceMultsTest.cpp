/*
 * Checks the multiplier tables for buildings, extensions, street elements and resource structures,
 * and the global limits for idle time and gem prices. Lookups fill the tables when they are empty
 * and answer 1 for an unknown key, so a wrong name leaves a price unscaled and shows up as a
 * logged error. Tables and limits are static state, which is why a test that changes a limit puts
 * it back.
 */
#include <gtest/gtest.h>

#include "Vornhollow/LogCapture.h"
#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/model/balancing/BalanceMults.h"

namespace Vornhollow {
namespace {

// Adding or removing an entry means changing its count here. The first and last names pin the ends
// of two tables, so the order of entries matters as well.
TEST(BalanceMults, TablesHoldEveryEntryOnce) {
    EXPECT_EQ(BalanceMults::BuildingMult().size(), 16u);
    EXPECT_EQ(BalanceMults::ExtensionMult().size(), 71u);
    EXPECT_EQ(BalanceMults::StreetElementMult().size(), 14u);
    EXPECT_EQ(BalanceMults::ResourceStructureProductionMult().size(), 38u);
    EXPECT_EQ(BalanceMults::ExtensionMult().front().first, "BuildDresAntenna");
    EXPECT_EQ(BalanceMults::ResourceStructureProductionMult().back().first, "Water_Tank_");
}

TEST(BalanceMults, KnownKeysGiveTheirMultiplier) {
    LogCapture log;
    EXPECT_EQ(BalanceMults::GetBuildingMult(BuildingOperation::BANK), 4);
    EXPECT_EQ(BalanceMults::GetBuildingMult(BuildingOperation::PARKING), 0.3f);
    EXPECT_EQ(BalanceMults::GetBuildingMult(BuildingOperation::TRAINSTATION), 1);  // the riverside city sells one
    EXPECT_EQ(BalanceMults::GetExtensionMult("Helipad_"), 100);
    EXPECT_EQ(BalanceMults::GetExtensionMult("DecoHelipad_"), 100);
    EXPECT_EQ(BalanceMults::GetExtensionMult("Plant_"), 1);
    EXPECT_TRUE(BalanceMults::HasExtensionMult("Plant_"));
    EXPECT_EQ(BalanceMults::GetResourceStructureProductionMult("ECooling_Tower"), 700);
    // The price multiplier of this structure is 1.25 times its production multiplier: 700 * 1.25 =
    // 875.
    EXPECT_EQ(BalanceMults::GetResourceStructurePriceMult("ECooling_Tower"), 875);
    // The full-name lookups accept the name of a placed object, with a number behind the design
    // name, and find the design's entry.
    EXPECT_EQ(BalanceMults::GetResourceStructureProductionMultByFullName("ECooling_Tower 3"), 700);
    EXPECT_EQ(BalanceMults::GetResourceStructurePriceMultByFullName("WTank_2"), 187.5f);
    // The empty log tells a listed multiplier of 1, as for TRAINSTATION and "Plant_", from the 1
    // that an unknown key would give.
    EXPECT_TRUE(log.errors.empty());
}

// The same name may stand in both tables with different values, such as 2 and 50 for
// "TrashContainer". Merging the tables would lose one of them.
TEST(BalanceMults, ExtensionsAndStructuresOfOneNameKeepTheirOwnValues) {
    EXPECT_EQ(BalanceMults::GetExtensionMult("TrashContainer"), 2);
    EXPECT_EQ(BalanceMults::GetResourceStructureProductionMult("TrashContainer"), 50);
    EXPECT_EQ(BalanceMults::GetExtensionMult("Water_Tank_"), 20);
    EXPECT_EQ(BalanceMults::GetResourceStructureProductionMult("Water_Tank_"), 30);
}

TEST(BalanceMults, UnknownKeysAreLoggedAndNeutral) {
    LogCapture log;
    EXPECT_EQ(BalanceMults::GetBuildingMult(BuildingOperation::SANTA), 1);
    EXPECT_EQ(BalanceMults::GetExtensionMult("Nope"), 1);
    // Asks without logging: six calls are made in this test and five messages follow.
    EXPECT_FALSE(BalanceMults::HasExtensionMult("Nope"));
    EXPECT_EQ(BalanceMults::GetResourceStructureProductionMult("Nope"), 1);
    // An unknown structure gives exactly 1 for the price too, not 1 times the 1.25 seen for a
    // known one.
    EXPECT_EQ(BalanceMults::GetResourceStructurePriceMult("Nope"), 1);
    // A name matching no design must not fail the lookup.
    EXPECT_EQ(BalanceMults::GetResourceStructurePriceMultByFullName("Mystery 1"), 1);
    EXPECT_EQ(log.errors, (std::vector<std::string>{
                              "GetBuildingMult Unknown short name passed SANTA",
                              "Unknown short name passed Nope",
                              "GetResourceStructureProductionMult Unknown short name passed Nope",
                              "ResourceStructureProductionMult Unknown short name passed Nope",
                              "ResourceStructureProductionMult Unknown short name passed Mystery 1",
                          }));
}

TEST(BalanceMults, ResetEmptiesTheTablesUntilTheNextLookup) {
    // Filled first, so that the reset has entries to remove; the next lookup then has to build the
    // table again.
    BalanceMults::Setup();
    BalanceMults::Reset();
    EXPECT_EQ(BalanceMults::GetBuildingMult(BuildingOperation::OFFICE), 3);
    EXPECT_EQ(BalanceMults::BuildingMult().size(), 16u);
}

// An index below 0 gets the first tier and one past the end gets the last, so callers need not
// check the range.
TEST(BalanceGlobals, IdleTimeTiersHoldTheIndexInside) {
    EXPECT_EQ(BalanceGlobals::GetMaxIdleTimeByIndex(-1), 10800);
    EXPECT_EQ(BalanceGlobals::GetMaxIdleTimeByIndex(0), 10800);
    EXPECT_EQ(BalanceGlobals::GetMaxIdleTimeByIndex(2), 43200);
    EXPECT_EQ(BalanceGlobals::GetMaxIdleTimeByIndex(7), 86400);
}

TEST(BalanceGlobals, RemoteGemLimitsReplaceTheRecordWhole) {
    LogCapture log;
    // Set to a value other than the default of 2. The JSON does not name this field, and it comes
    // back as 2 and not 7: the new record starts from defaults and is not merged into the old one.
    BalanceGlobals::HcCostsBalance.minDoubleIncomeCostsHc = 7;
    EXPECT_TRUE(BalanceGlobals::ReplaceHcCostsBalance(R"({"maxHcPrice":50})"));
    EXPECT_EQ(BalanceGlobals::HcCostsBalance.maxHcPrice, 50);
    EXPECT_EQ(BalanceGlobals::HcCostsBalance.minDoubleIncomeCostsHc, 2);

    // Broken JSON and an array in place of an object are both refused, with one error each, and
    // the limits from the last good record stay in force.
    EXPECT_FALSE(BalanceGlobals::ReplaceHcCostsBalance("{maxHcPrice:"));
    EXPECT_FALSE(BalanceGlobals::ReplaceHcCostsBalance("[1, 2]"));
    EXPECT_EQ(BalanceGlobals::HcCostsBalance.maxHcPrice, 50);
    EXPECT_EQ(log.errors.size(), 2u);
    // The record is static and outlives the test, so the defaults are put back.
    BalanceGlobals::HcCostsBalance = {};
}

}  // namespace
}  // namespace Vornhollow
