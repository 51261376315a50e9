/*
 * Pins down how object names on the map are turned into short names, element types and resource
 * types. The name lookups search one shared table of prefixes, in which an earlier entry beats a
 * later one. The utility checks come in two forms, one that takes a short name as the table spells
 * it and one that takes a full object name. The last test covers the enum conversions and the bit
 * flags for a building's resources, and every call is static, so no setup is needed.
 */
#include <gtest/gtest.h>

#include "Vornhollow/Scripts/model/vo/MapElementTypeUtils.h"
#include "Vornhollow/Scripts/model/vo/ResourceTypeUtil.h"
#include "Vornhollow/Scripts/utils/ElementNameUtil.h"

namespace Vornhollow {
namespace {

using Mt = MapElementType;

// The sizes and the two end entries are exact, so adding a prefix or changing which one comes
// first or last must be matched here.
TEST(ElementNameUtil, TheTableHoldsEveryPrefixOnce) {
    EXPECT_EQ(ElementNameUtil::Name2Type().size(), 212u);
    EXPECT_EQ(ElementNameUtil::NameList().front(), "Balcon");
    EXPECT_EQ(ElementNameUtil::NameList().back(), "WWarehouse");
    EXPECT_EQ(ElementNameUtil::GetAllShortNamesByMtype(Mt::BUILDING_EXTENSION).size(), 71u);
    EXPECT_EQ(ElementNameUtil::GetAllShortNamesByMtype(Mt::RESOURCE_GARBAGE).size(), 8u);
}

TEST(ElementNameUtil, EarlierPrefixesWin) {
    struct Case {
        const char* name;
        std::optional<std::string_view> shortName;
        Mt type;
    };
    // Several names fit more than one prefix: BankSign_2 has to give BankSign although Bank also
    // fits, while BankTower falls through to Bank. Sunblind fits none and gives nullopt together
    // with UNDEFINED.
    const Case cases[] = {
        {"LanternStreetBig 3", "LanternStreet", Mt::STREETLIGHT},
        {"Chair_Red", "Chair", Mt::ROAD_DECORATION},
        {"BankSign_2", "BankSign", Mt::BUILDING_EXTENSION},
        {"BankTower", "Bank", Mt::BUILDING},
        {"Sunblind", std::nullopt, Mt::UNDEFINED},
        {"Highway_Streetsign_1", "Highway_Streetsign_", Mt::STREETSIGN},
        {"Highway_Streetlight_1", "Highway_Streetlight_", Mt::ROAD},
        {"Gateway Trinity 2", "Gateway Trinity", Mt::ARCH},
    };
    for (const auto& [name, shortName, type] : cases) {
        EXPECT_EQ(ElementNameUtil::GetShortNameByFullObjectName(name), shortName) << name;
        EXPECT_EQ(ElementNameUtil::GetMTypeByName(name), type) << name;
    }
}

TEST(ElementNameUtil, OnlyTheKindLookupTrims) {
    // The short-name lookup compares from the very first character, so one leading space is enough
    // to miss. The type lookup strips both ends first, and a name of spaces alone ends as
    // UNDEFINED.
    EXPECT_EQ(ElementNameUtil::GetShortNameByFullObjectName(" Hotel"), std::nullopt);
    EXPECT_EQ(ElementNameUtil::GetMTypeByName(" Hotel "), Mt::BUILDING);
    EXPECT_EQ(ElementNameUtil::GetMTypeByName("   "), Mt::UNDEFINED);
}

TEST(ElementNameUtil, UtilityExtensions) {
    EXPECT_TRUE(ElementNameUtil::IsGarbageExtension("TrashCan"));
    // The two forms are not interchangeable: TrashCan passes as a short name, yet TrashCan_1 is
    // not garbage by full name, while Trash_Can_1 is.
    EXPECT_FALSE(ElementNameUtil::IsGarbageExtensionWithFullName("TrashCan_1"));
    EXPECT_TRUE(ElementNameUtil::IsGarbageExtensionWithFullName("Trash_Can_1"));
    EXPECT_FALSE(ElementNameUtil::IsElectricityExtension("Air_Vent_1"));
    EXPECT_TRUE(ElementNameUtil::IsElectricityExtensionWithFullName("Air_Vent_1"));
    EXPECT_TRUE(ElementNameUtil::IsWaterExtension("Water_Tank_"));
    EXPECT_FALSE(ElementNameUtil::IsResourceExtension("Helipad_"));
    EXPECT_TRUE(ElementNameUtil::IsInitialResourceElement("GGarage 1"));
    EXPECT_FALSE(ElementNameUtil::IsInitialResourceElement("GChimney"));

    EXPECT_EQ(ResourceTypeUtil::GetResourceTypeByExtension("Power_Box_"), ResourceType::ELECTRICITY);
    EXPECT_EQ(ResourceTypeUtil::GetResourceTypeByExtension("Trash_Bag"), ResourceType::GARBAGE);
    EXPECT_EQ(ResourceTypeUtil::GetResourceTypeByExtension("Water_Tank_"), ResourceType::WATER);
    EXPECT_EQ(ResourceTypeUtil::GetResourceTypeByExtension("Helipad_"), ResourceType::UNDEFINED);
}

TEST(ElementNameUtil, EnumLookups) {
    EXPECT_EQ(MapElementTypeUtils::GetMTypeByName("SWING"), Mt::SWING);
    EXPECT_EQ(MapElementTypeUtils::GetMTypeByName("swing"), Mt::UNDEFINED);
    EXPECT_EQ(MapElementTypeUtils::GetMTypeForResource(ResourceType::GARBAGE), Mt::RESOURCE_GARBAGE);
    EXPECT_EQ(MapElementTypeUtils::GetMTypeForResource(ResourceType::UNDEFINED), Mt::UNDEFINED);
    EXPECT_EQ(ResourceTypeUtil::GetResourceTypeByMapElementType(Mt::RESOURCE_WATER), ResourceType::WATER);
    EXPECT_EQ(ResourceTypeUtil::GetResourceTypeByMapElementType(Mt::TREE), ResourceType::UNDEFINED);

    // Each resource has its own bit. 8 | 16 is 24, which shares no bit with the 4 of electricity,
    // so that check fails while the one for water succeeds.
    constexpr int waterAndGarbage = 8 | 16;
    EXPECT_TRUE(ResourceTypeUtil::HasBuildingResourceFlag(waterAndGarbage, ResourceType::WATER));
    EXPECT_FALSE(ResourceTypeUtil::HasBuildingResourceFlag(waterAndGarbage, ResourceType::ELECTRICITY));
    EXPECT_EQ(ResourceTypeUtil::GetBuildingResourceFlag(0, ResourceType::ELECTRICITY), 4);
}

}  // namespace
}  // namespace Vornhollow
