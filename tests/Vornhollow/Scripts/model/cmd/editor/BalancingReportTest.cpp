#include <cmath>

#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/cmd/editor/BalancingCheckCmd.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace Vornhollow {
namespace {

// Every line the report writes, of any level: the report itself is debug lines.
class Lines {
public:
    Lines() {
        mw::Log::SetLevel(mw::LogLevel::Debug);
        mw::Log::SetSink([this](mw::LogLevel, std::string_view line) { all.emplace_back(line); });
    }
    ~Lines() {
        mw::Log::SetSink({});
        mw::Log::SetLevel(mw::LogLevel::Warning);
    }
    Lines(const Lines&) = delete;
    Lines& operator=(const Lines&) = delete;

    std::vector<std::string> all;
};

class BalancingReport : public CityTest {};

TEST_F(BalancingReport, DistrictsAreListedInLevelOrder) {
    District& later = AddDistrict("Later", 7, 3, {});
    District& first = AddDistrict("First", 4, 1, {});
    LoadDistricts({&later, &first});
    Lines lines;
    BalancingCheckCmd().CheckDistricts();
    EXPECT_EQ(lines.all, std::vector<std::string>{"\"4\"=>1,\"7\"=>3,"});
}

TEST_F(BalancingReport, PricesSkipServiceBuildingsAndSumTheIncome) {
    BuildingReferences& home = AddBuilding(1, BuildingOperation::RESIDENTS, 1);
    BuildingReferences& police = AddBuilding(2, BuildingOperation::POLICEDEP, 1);
    BuildingReferences& tower = AddBuilding(3, BuildingOperation::RESIDENTS, 2, 1, 9);
    LoadCity({&tower, &police, &home});
    Lines lines;
    BalancingCheckCmd().CheckCosts();
    std::vector<std::string> report;
    for (const auto& line : lines.all)
        if (line.starts_with("Upfront")) report.push_back(line);
    ASSERT_EQ(report.size(), 2u) << testing::PrintToString(lines.all);
    // Sorted by district level: the home first. The overall ratio of the tower counts the income of both.
    EXPECT_TRUE(report[0].starts_with("Upfront (D:1, RESIDENTS), Price $45,000, ")) << report[0];
    EXPECT_TRUE(report[1].starts_with("Upfront (D:2, RESIDENTS), Price $67,500, ")) << report[1];
    auto& balancing = BalancingUtils::instance();
    const float income = balancing.GetRentPerApartment(home, 1, 1);
    const float both = income + balancing.GetRentPerApartment(tower, 1, 1);
    const float overall = std::nearbyint(67500 / both * 100) / 100;
    EXPECT_NE(report[0].find(", Ratio " + mw::FloatText(std::nearbyint(45000 / income)) + ","), std::string::npos)
        << report[0];
    EXPECT_NE(report[1].find(", RatioOverall " + mw::FloatText(overall) + ","), std::string::npos) << report[1];
    const float firstOverall = std::nearbyint(45000 / income * 100) / 100;
    EXPECT_TRUE(report[1].ends_with(", Avg " + mw::FloatText((firstOverall + overall) / 2))) << report[1];
}

}  // namespace
}  // namespace Vornhollow
