/*
 * Checks how a BuildingData record derives its rent, level limits, build share and extension
 * lookups from a few stored fields. Rent and the apartment maximum are cached: rent is recomputed
 * after a level is raised through its Increment method, while the apartment maximum stays as first
 * computed. Writing a field directly therefore does not refresh a cached value, and several tests
 * rely on that.
 */
#include <gtest/gtest.h>

#include "Vornhollow/BuildingFixture.h"
#include "Vornhollow/LogCapture.h"
#include "Vornhollow/Scripts/model/vo/BuildingData.h"
namespace Vornhollow {
namespace {

using enum BuildingOperation;

TEST(BuildingData, ANewRecordComputesItsRentAtFirstUse) {
    BuildingData building = MakeBuilding(RESIDENTS, 20000, 1);
    EXPECT_TRUE(building.dirtyFlag);
    EXPECT_EQ(building.rent, 0);
    EXPECT_EQ(building.GetRent(), 4000);
    EXPECT_FALSE(building.dirtyFlag);
}

TEST(BuildingData, RentIsCachedUntilALevelChanges) {
    BuildingData building = MakeBuilding(RESIDENTS, 20000, 1);
    ASSERT_EQ(building.GetRent(), 4000);
    building.districtLevel = 3;  // not an input that changes while a city is loaded
    EXPECT_EQ(building.GetRent(), 4000);

    building.IncrementRentLevel();
    EXPECT_EQ(building.GetRentLevel(), 2);
    EXPECT_EQ(building.GetRent(), 4570);  // 1.04 x 1.1 x 4000 = 4576 per apartment, made readable
    building.IncrementApartmentsLevel();
    // The per-apartment rent is rounded before it is multiplied: 2 x 4570 = 9140, whereas rounding
    // 2 x 4576 = 9152 afterwards would give 9150.
    EXPECT_EQ(building.GetRent(), 2 * 4570.0f);
    EXPECT_EQ(building.GetRentPerApartmentNext(), building.GetRentPerApartment(3));
}

TEST(BuildingData, ExtensionsRaiseTheRentFactorByHalfAtMost) {
    BuildingData building = MakeBuilding(RESIDENTS, 20000, 1);
    EXPECT_EQ(building.GetExtensionMult(), 1);
    // The inactive Sign adds nothing and the active tank adds 0, so the factor is 1 + 0.2.
    building.extensionsData = {MakeExtension("Balcon", true, 0.2f), MakeExtension("Sign", false, 0.2f),
                               MakeExtension("Water_Tank_", true, 0)};
    EXPECT_EQ(building.GetExtensionMult(), 1.2f);
    // Six active extensions of 0.2 would give 1 + 1.2 = 2.2, which the cap brings down to 1.5.
    building.extensionsData.assign(6, MakeExtension("Balcon", true, 0.2f));
    EXPECT_EQ(building.GetExtensionMult(), 1.5f);
}

TEST(BuildingData, MaximumLevels) {
    LogCapture log;
    BuildingData residents = MakeBuilding(RESIDENTS, 20000, 1);
    // Asking a residential building about its improvement level answers false and logs one error.
    // The same question to the police building below logs none, so the count is still 1 at the
    // end.
    EXPECT_FALSE(residents.MaxImprovementReached());
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_FALSE(residents.MaxRentReached());
    // Levels start at 1, so nine increments reach the rent maximum of 10, and four reach the
    // apartment maximum of 5.
    for (int i = 1; i < 10; ++i) residents.IncrementRentLevel();
    EXPECT_TRUE(residents.MaxRentReached());
    EXPECT_EQ(residents.MaxApartments(), 5);
    for (int i = 1; i < 5; ++i) residents.IncrementApartmentsLevel();
    EXPECT_TRUE(residents.MaxApartmentsReached());

    BuildingData police = MakeBuilding(POLICEDEP, 20000, 3);
    EXPECT_TRUE(police.MaxApartmentsReached());  // no apartments: level 1 is already the most
    EXPECT_EQ(police.GetRent(), 0);
    EXPECT_FALSE(police.MaxImprovementReached());
    police.commonBuildingImprovedLevel = 10;
    EXPECT_TRUE(police.MaxImprovementReached());
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST(BuildingData, MaxApartmentsIsComputedOnce) {
    BuildingData store = MakeBuilding(STORE, 20000, 1, 3);
    EXPECT_EQ(store.MaxApartments(), 6);
    store.buildingFloors = 1;
    EXPECT_EQ(store.MaxApartments(), 6);
}

TEST(BuildingData, BuiltShare) {
    BuildingData building = MakeBuilding(RESIDENTS, 20000, 3);  // builds for 120 s
    // 30 of 120 seconds are left, so the share is (120 - 30) / 120 = 0.75.
    building.tickLeftToBuild = 30;
    EXPECT_FALSE(building.IsBuilt());
    EXPECT_EQ(building.PercentBuilt(), 0.75f);
    building.tickLeftToBuild = -500;
    EXPECT_TRUE(building.IsBuilt());

    BuildingData instant = MakeBuilding(RESIDENTS, 20000, 1);
    // Without a build time the share is 0, not 1, so use IsBuilt to learn whether a building is
    // finished.
    EXPECT_EQ(instant.PercentBuilt(), 0);
}

TEST(BuildingData, ExtensionLookups) {
    BuildingData building = MakeBuilding(RESIDENTS, 20000, 1);
    building.extensionsData = {MakeExtension("Helipad_", false), MakeExtension("Sign", true),
                               MakeExtension("Helipad_", true)};
    building.extensionsData[1].uid = 12;
    EXPECT_TRUE(building.HasInactiveExtensions());
    EXPECT_FALSE(building.HasActiveExtension("Helipad_"));  // the first record of the name decides
    EXPECT_TRUE(building.HasActiveExtension("Sign"));
    EXPECT_FALSE(building.HasActiveExtension("sign"));
    EXPECT_FALSE(building.HasActiveExtension("Balcon"));
    // The lookups return pointers into extensionsData itself, so replacing or growing that vector
    // can leave them dangling.
    EXPECT_EQ(building.GetExtensionByShortName("Helipad_"), &building.extensionsData[0]);
    EXPECT_EQ(building.GetExtensionDataByUid(12), &building.extensionsData[1]);
    EXPECT_EQ(building.GetExtensionDataByUid(99), nullptr);
}

}  // namespace
}  // namespace Vornhollow
