#include <gtest/gtest.h>

#include "Vornhollow/LogCapture.h"
#include "Vornhollow/Scripts/utils/common/AbstractCityReader.h"
#include "Vornhollow/Scripts/utils/common/MapUtils.h"

namespace Vornhollow {
namespace {

using enum ResourceType;

class CityLayouts : public testing::Test {
protected:
    void TearDown() override {
        MapUtils::Reset();
        MapUtils::inEditor = false;
    }
};

TEST_F(CityLayouts, EachCityHasItsSceneRootsAndCamera) {
    MapUtils::Setup(2);
    EXPECT_EQ(MapUtils::GetSceneName(), "City_2");
    const auto names = MapUtils::GetAllCitySceneObjectNames();
    ASSERT_EQ(names.size(), 15u);
    EXPECT_EQ(names[6], "China Garbage");
    EXPECT_EQ(names[9], "DistrictMediator");
    EXPECT_EQ(names.back(), "FireworksMediator");

    MapUtils::Setup(3);
    EXPECT_EQ(MapUtils::CamBoundary(), (std::array<int, 4>{1117, 1110, 85, 283}));
    EXPECT_EQ(MapUtils::CamStartPos(), mw::Vec3(900, 110, 300));
    MapUtils::Setup(0);
    EXPECT_EQ(MapUtils::GetAllCitySceneObjectNames().size(), 22u);
    EXPECT_EQ(MapUtils::CamStartRot(), mw::Vec3(62, -135, 0));
}

TEST_F(CityLayouts, AnUnknownCityKeepsThePreviousReader) {
    MapUtils::Setup(1);
    LogCapture log;
    MapUtils::Setup(4);
    MapUtils::Setup(-1);
    EXPECT_EQ(MapUtils::GetSceneName(), "City_1");
    EXPECT_EQ(log.errors, (std::vector<std::string>{"unknown city index 4", "unknown city index -1"}));
    MapUtils::Reset();
    EXPECT_THROW(MapUtils::GetSceneName(), std::logic_error);
}

TEST_F(CityLayouts, SupplyContainersByWholeNameOrByPrefix) {
    MapUtils::Setup(1);
    EXPECT_EQ(MapUtils::GetResourceByContainerName("Deco Garbage (2)"), GARBAGE);
    EXPECT_EQ(MapUtils::GetResourceByContainerName("Deco Electricity"), ELECTRICITY);
    EXPECT_EQ(MapUtils::GetResourceByContainerName("Props"), UNDEFINED);
    MapUtils::Setup(0);
    EXPECT_EQ(MapUtils::GetResourceByContainerName("Garbage (2)"), UNDEFINED);
    EXPECT_EQ(MapUtils::GetResourceByContainerName("Water"), WATER);
    EXPECT_THROW(MapUtils::cityReader->GetResourceContainerNames(), std::logic_error);
}

TEST_F(CityLayouts, PavementSizesComeFromTheirNames) {
    struct Case {
        const char* name;
        mw::Vec3 size;
    };
    for (const Case& c : {Case{"Pave_8x8_a", {8, 0.1f, 8}}, Case{"PathStone_8x8", {4, 0.1f, 4}},
                          Case{"Tile4x4_8X8", {8, 0.1f, 8}}, Case{"Tile_2X2", {2, 0.1f, 2}}})
        EXPECT_EQ(MapUtils::GetPavemenSizeByName(c.name), c.size) << c.name;
    LogCapture log;
    EXPECT_EQ(MapUtils::GetPavemenSizeByName("Plain"), mw::Vec3(1, 1, 1));
    EXPECT_EQ(log.errors, std::vector<std::string>{"Unkown pavement name Plain"});
}

TEST_F(CityLayouts, TheScansRunOnlyInTheEditor) {
    EXPECT_EQ(MapUtils::GetStreetElementTypes().size(), 17u);
    LogCapture log;
    EXPECT_TRUE(MapUtils::ReadAllMapElementObjects().empty());
    EXPECT_TRUE(MapUtils::GetAllBuildingReferences().empty());
    EXPECT_EQ(log.errors,
              (std::vector<std::string>{"ReadAllMapElementObjects is expensive. use it in editor scripts only",
                                        "Call ReadAllMapElementObjects first"}));
}

}  // namespace
}  // namespace Vornhollow
