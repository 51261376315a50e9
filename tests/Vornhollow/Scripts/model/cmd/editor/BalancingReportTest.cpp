/*
 * Runs the editor's balancing checks on tiny cities and compares their log lines and totals with
 * figures worked out again through BalancingUtils. Two of the tests place objects under named
 * containers and scan them with MapUtils before the check; the other two need just the loaded
 * districts or buildings. Expected lines are built with the same number formatting as the report,
 * so the order of divisions and roundings matters as much as the values.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/LogCapture.h"
#include "Vornhollow/Scripts/model/balancing/BalanceMults.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/cmd/editor/BalancingCheckCmd.h"
#include "Vornhollow/Scripts/utils/common/MapUtils.h"
#include "engine/core/NumberText.h"

namespace Vornhollow {
namespace {

class BalancingReport : public CityTest {
protected:
    // The editor flag and the scan results are static and would carry over into the next test, so
    // they are cleared before the city itself is torn down.
    void TearDown() override {
        MapUtils::inEditor = false;
        MapUtils::Reset();
        CityTest::TearDown();
    }
};

// The first city's scene in small: a solar plant and an air conditioner that is no supply structure in the supply
// containers, a home that uses electricity with an air conditioner, and a house
// without a district in the buildings container.
TEST_F(BalancingReport, TheUtilityReportSumsWhatTheScanFound) {
    mw::GameObject& electricity = mw::GameObject::Create("Electricity");
    mw::GameObject::Create("ElectricalSolarpanels_1", &electricity);
    mw::GameObject::Create("Air_Conditioner_9", &electricity);
    mw::GameObject& container = mw::GameObject::Create("Buildings");
    BuildingReferences& home = AddBuilding(1, BuildingOperation::RESIDENTS, 3);
    BuildingReferences& lost = AddBuilding(2, BuildingOperation::RESIDENTS, 0);
    home.resourceFlags = 1 << 2;  // uses electricity
    home.gameObject().SetParent(&container);
    lost.gameObject().SetParent(&container);
    AddExtension("Air_Conditioner_1", {&home});
    LoadCity({&home, &lost});
    MapUtils::Setup(0);
    MapUtils::inEditor = true;
    // The scan comes back as a list of steps that do nothing until called. Objects must be named
    // and placed under their containers before this point to be found.
    for (const auto& scan : MapUtils::ReadAllMapElementObjects()) scan();

    LogCapture log(true);
    BalancingCheckCmd check;
    check.Run();

    auto& bu = BalancingUtils::instance();
    const float production = ResourceProxy::CalculateProducingResources(
        BalancingUtils::MAX_LEVEL, BalanceMults::GetResourceStructureProductionMult("ElectricalSolarpanels"));
    const float homeUse = bu.GetUsingResources(home, 1).GetValueByType(ResourceType::ELECTRICITY);
    // Both homes are counted at level 5, while the air conditioner's saving is worked out from the
    // home's use at level 1.
    const float usage = bu.GetUsingResources(home, 5).GetValueByType(ResourceType::ELECTRICITY) +
                        bu.GetUsingResources(lost, 5).GetValueByType(ResourceType::ELECTRICITY) -
                        bu.CalculateResourceUsageDecrement(home, "Air_Conditioner_", homeUse);
    ASSERT_GE(homeUse, 60);
    EXPECT_EQ(check.resourceTypeToStructures[ResourceType::ELECTRICITY], 1);
    EXPECT_EQ(check.resourceTypeToExtensions[ResourceType::ELECTRICITY], 1);
    // The costs hold the solar plant as well as the extension, so they must exceed the extension's
    // price alone.
    EXPECT_GT(check.resourceTypeToCosts[ResourceType::ELECTRICITY],
              bu.CalculateExtensionPrice(home, "Air_Conditioner_"));
    EXPECT_EQ(log.Starting("ELECTRICITY"),
              std::vector<std::string>{"ELECTRICITY (1) usage " + mw::FloatText(usage / 60) + ", production " +
                                       mw::FloatText(production / 60)});
    // Here each home's use is divided by 60 before the sum, while the electricity line divides the
    // finished sum. With floats the two ways can differ in the last digits, and the lines are
    // compared as text.
    EXPECT_EQ(
        log.Starting("WATER"),
        std::vector<std::string>{"WATER (0) usage " +
                                 mw::FloatText(bu.GetUsingResources(home, 5).GetValueByType(ResourceType::WATER) / 60 +
                                               bu.GetUsingResources(lost, 5).GetValueByType(ResourceType::WATER) / 60) +
                                 ", production 0"});
    // District level 0 gets the building one complaint, yet its use is still part of both sums
    // above.
    EXPECT_EQ(log.Starting("invalid index"), std::vector<std::string>{"invalid index for buidling Building_2"});
}

TEST_F(BalancingReport, DistrictsAreListedInLevelOrder) {
    District& later = AddDistrict("Later", 7, 3, {});
    District& first = AddDistrict("First", 4, 1, {});
    // Loaded in the wrong order on purpose: level 3 comes before level 1, and the report has to
    // turn them round.
    LoadDistricts({&later, &first});
    LogCapture log(true);
    BalancingCheckCmd().CheckDistricts();
    EXPECT_EQ(log.all, std::vector<std::string>{"\"4\"=>1,\"7\"=>3,"});
}

TEST_F(BalancingReport, PricesSkipServiceBuildingsAndSumTheIncome) {
    BuildingReferences& home = AddBuilding(1, BuildingOperation::RESIDENTS, 1);
    BuildingReferences& police = AddBuilding(2, BuildingOperation::POLICEDEP, 1);
    BuildingReferences& tower = AddBuilding(3, BuildingOperation::RESIDENTS, 2, 1, 9);
    LoadCity({&tower, &police, &home});
    LogCapture log(true);
    BalancingCheckCmd().CheckCosts();
    const auto report = log.Starting("Upfront");
    // An assertion that ends the test, since the checks below index both entries. Three buildings
    // give two lines because the police station gets none.
    ASSERT_EQ(report.size(), 2u) << testing::PrintToString(log.all);
    // Sorted by district level: the home first. The overall ratio of the tower counts the income of both.
    EXPECT_TRUE(report[0].starts_with("Upfront (D:1, RESIDENTS), Price $45,000, ")) << report[0];
    EXPECT_TRUE(report[1].starts_with("Upfront (D:2, RESIDENTS), Price $67,500, ")) << report[1];
    auto& balancing = BalancingUtils::instance();
    const float income = balancing.GetRentPerApartment(home, 1, 1);
    const float both = income + balancing.GetRentPerApartment(tower, 1, 1);
    // Rounded to two decimals: 12.346 becomes 1234.6, then 1235, then 12.35. The plain ratio of
    // the home below is rounded to a whole number instead.
    const float overall = std::nearbyint(67500 / both * 100) / 100;
    EXPECT_NE(report[0].find(", Ratio " + mw::FloatText(std::nearbyint(45000 / income)) + ","), std::string::npos)
        << report[0];
    EXPECT_NE(report[1].find(", RatioOverall " + mw::FloatText(overall) + ","), std::string::npos) << report[1];
    // For the first line the overall ratio has just the home's own income to count. The average in
    // the second line is the mean of this value and the tower's overall ratio.
    const float firstOverall = std::nearbyint(45000 / income * 100) / 100;
    EXPECT_TRUE(report[1].ends_with(", Avg " + mw::FloatText((firstOverall + overall) / 2))) << report[1];
}

TEST_F(BalancingReport, ServiceDepartmentsAreCountedByType) {
    BuildingReferences& home = AddBuilding(1, BuildingOperation::RESIDENTS, 1);
    BuildingReferences& police = AddBuilding(2, BuildingOperation::POLICEDEP, 3);
    mw::GameObject& container = mw::GameObject::Create("Buildings");
    home.gameObject().SetParent(&container);
    police.gameObject().SetParent(&container);
    MapUtils::Setup(0);
    MapUtils::inEditor = true;
    for (const auto& scan : MapUtils::ReadAllMapElementObjects()) scan();
    LogCapture log(true);
    // This check works from the scan alone, as no city is loaded here. The home adds no line, and
    // types without a department still report a total of 0.
    BalancingCheckCmd().CheckCHF();
    EXPECT_EQ(
        log.Starting("BalancingCheckCmd CheckCHF"),
        (std::vector<std::string>{
            "BalancingCheckCmd CheckCHF", "BalancingCheckCmd CheckCHF found CRIME, name Building_2, districtlevel 3",
            "BalancingCheckCmd CheckCHF CRIME total 1", "BalancingCheckCmd CheckCHF HEALTH total 0",
            "BalancingCheckCmd CheckCHF FIREEMERGENCY total 0"}));
}

}  // namespace
}  // namespace Vornhollow
