/*
 * Checks the lookup helpers around the building, service and resource enums. Building operations
 * are sorted into groups and found by name, departments are paired with their services in both
 * directions, and BuildingResources keeps an amount per resource type. Unmatched input gives
 * UNKNOWN from the enum lookups and -1 from the resource getters, so callers must expect those
 * values.
 */
#include <gtest/gtest.h>

#include "Vornhollow/Scripts/model/vo/BuildingOperationUtil.h"
#include "Vornhollow/Scripts/model/vo/BuildingResources.h"
#include "Vornhollow/Scripts/model/vo/CHFTypeUtil.h"

namespace Vornhollow {
namespace {

using enum BuildingOperation;

TEST(BuildingOperationUtil, SetsAndNames) {
    int common = 0;
    int single = 0;
    for (const BuildingOperation bo : BuildingOperationUtil::Operations) {
        common += BuildingOperationUtil::IsCommonBuilding(bo);
        single += BuildingOperationUtil::IsSingleApartmentOperationBuilding(bo);
        // The two groups may not overlap. The totals below are fixed numbers, so adding an
        // operation to either group means updating them.
        EXPECT_FALSE(BuildingOperationUtil::IsCommonBuilding(bo) &&
                     BuildingOperationUtil::IsSingleApartmentOperationBuilding(bo));
    }
    EXPECT_EQ(common, 5);
    EXPECT_EQ(single, 8);
    EXPECT_TRUE(BuildingOperationUtil::IsSingleApartmentOperationBuilding(BANK));
    EXPECT_TRUE(BuildingOperationUtil::IsSingleApartmentOperationBuilding(HOTEL));
    EXPECT_TRUE(BuildingOperationUtil::IsCommonBuilding(TRAINSTATION));
    EXPECT_TRUE(BuildingOperationUtil::IsResidentsBuilding(RESIDENTS));
    EXPECT_FALSE(BuildingOperationUtil::IsResidentsBuilding(HOTEL));

    EXPECT_EQ(BuildingOperationUtil::GetOperationByName("POLICEDEP"), POLICEDEP);
    EXPECT_EQ(BuildingOperationUtil::GetOperationByName("SANTA"), SANTA);
    EXPECT_EQ(BuildingOperationUtil::GetOperationByName("policedep"), UNKNOWN);
    // This name gives the same result as a failed lookup, so the caller cannot tell the two apart.
    EXPECT_EQ(BuildingOperationUtil::GetOperationByName("UNKNOWN"), UNKNOWN);
}

TEST(CHFTypeUtil, DepartmentsAndServicesPair) {
    for (const CHFType type : {CHFType::CRIME, CHFType::HEALTH, CHFType::FIREEMERGENCY}) {
        EXPECT_EQ(CHFTypeUtil::GetCHFTypeByBuildingOperation(CHFTypeUtil::GetBuildingOperationByCHF(type)), type);
    }
    EXPECT_EQ(CHFTypeUtil::GetBuildingOperationByCHF(CHFType::CRIME), POLICEDEP);
    EXPECT_EQ(CHFTypeUtil::GetBuildingOperationByCHF(CHFType::UNKNOWN), UNKNOWN);
    EXPECT_EQ(CHFTypeUtil::GetCHFTypeByBuildingOperation(BANK), CHFType::UNKNOWN);
}

TEST(BuildingResources, UsePerMinuteAndPerTick) {
    BuildingResources use(3);
    use.SetValueByType(ResourceType::WATER, 120);
    // A negative amount is stored as 0, which keeps it distinct from the -1 returned for an
    // undefined type.
    use.SetValueByType(ResourceType::GARBAGE, -5);
    EXPECT_EQ(use.GetValueByType(ResourceType::WATER), 120);
    // Amounts are per minute and a tick is one second: 120 / 60 = 2.
    EXPECT_EQ(use.GetValueByTypePerTick(ResourceType::WATER), 2);
    EXPECT_EQ(use.GetValueByType(ResourceType::GARBAGE), 0);
    EXPECT_EQ(use.GetValueByType(ResourceType::UNDEFINED), -1);
    EXPECT_EQ(use.GetValueByTypePerTick(ResourceType::UNDEFINED), -1);
    EXPECT_TRUE(use.HasValue(ResourceType::WATER));
    EXPECT_FALSE(use.HasValue(ResourceType::ELECTRICITY));
    // Taking 200 from 120 leaves nothing that counts as a value, and GARBAGE is already 0.
    use.Sub(ResourceType::WATER, 200);
    EXPECT_FALSE(use.HasValues());
}

}  // namespace
}  // namespace Vornhollow
