/*
 * Checks what MapUtils answers for each city and how its editor scan collects map objects. Setup
 * picks a reader by city index, and the static queries after it answer from that reader until
 * another Setup or Reset. The scan works in two stages: ReadAllMapElementObjects returns a list of
 * steps, and the collected lists are filled as the caller runs them.
 */
#include <gtest/gtest.h>

#include "Vornhollow/LogCapture.h"
#include "Vornhollow/Scripts/utils/common/AbstractCityReader.h"
#include "Vornhollow/Scripts/utils/common/MapUtils.h"
#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {
namespace {

using enum ResourceType;

class CityLayouts : public testing::Test {
protected:
    // The reader and the editor flag are static, so without this a test would hand its city and
    // its editor mode to the next one.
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
    EXPECT_EQ(MapUtils::CamStartPos(), mw::Vec3(900, 110, 340));
    MapUtils::Setup(0);
    EXPECT_EQ(MapUtils::GetAllCitySceneObjectNames().size(), 22u);
    EXPECT_EQ(MapUtils::CamStartRot(), mw::Vec3(62, -135, 0));
}

TEST_F(CityLayouts, AnUnknownCityKeepsThePreviousReader) {
    MapUtils::Setup(1);
    LogCapture log;
    // An index without a city logs one error and changes nothing, so City_1 still answers below.
    // After Reset there is no reader to fall back on, and a query throws instead.
    MapUtils::Setup(4);
    MapUtils::Setup(-1);
    EXPECT_EQ(MapUtils::GetSceneName(), "City_1");
    EXPECT_EQ(log.errors, (std::vector<std::string>{"unknown city index 4", "unknown city index -1"}));
    MapUtils::Reset();
    EXPECT_THROW(MapUtils::GetSceneName(), std::logic_error);
}

TEST_F(CityLayouts, SupplyContainersByWholeNameOrByPrefix) {
    MapUtils::Setup(1);
    // City 1 accepts a numbered copy of a container, so "Deco Garbage (2)" counts as garbage. City
    // 0 compares the whole name: "Water" matches, but "Garbage (2)" gives UNDEFINED.
    EXPECT_EQ(MapUtils::GetResourceByContainerName("Deco Garbage (2)"), GARBAGE);
    EXPECT_EQ(MapUtils::GetResourceByContainerName("Deco Electricity"), ELECTRICITY);
    EXPECT_EQ(MapUtils::GetResourceByContainerName("Props"), UNDEFINED);
    MapUtils::Setup(0);
    EXPECT_EQ(MapUtils::GetResourceByContainerName("Garbage (2)"), UNDEFINED);
    EXPECT_EQ(MapUtils::GetResourceByContainerName("Water"), WATER);
    // City 0 resolves names through the lookup above, yet its reader throws when asked for the
    // container names directly.
    EXPECT_THROW(MapUtils::cityReader->GetResourceContainerNames(), std::logic_error);
}

TEST_F(CityLayouts, PavementSizesComeFromTheirNames) {
    struct Case {
        const char* name;
        mw::Vec3 size;
    };
    // The size in the name is usually the edge length, with a fixed height of 0.1. "PathStone_8x8"
    // comes out at half, 4 by 4, and in "Tile4x4_8X8" the part with the capital X decides, giving
    // 8 by 8.
    for (const Case& c : {Case{"Pave_8x8_a", {8, 0.1f, 8}}, Case{"PathStone_8x8", {4, 0.1f, 4}},
                          Case{"Tile4x4_8X8", {8, 0.1f, 8}}, Case{"Tile_2X2", {2, 0.1f, 2}}})
        EXPECT_EQ(MapUtils::GetPavemenSizeByName(c.name), c.size) << c.name;
    LogCapture log;
    // A name without a size still returns a usable unit cube, along with an error.
    EXPECT_EQ(MapUtils::GetPavemenSizeByName("Plain"), mw::Vec3(1, 1, 1));
    EXPECT_EQ(log.errors, std::vector<std::string>{"Unkown pavement name Plain"});
}

TEST_F(CityLayouts, TheScansRunOnlyInTheEditor) {
    EXPECT_EQ(MapUtils::GetStreetElementTypes().size(), 17u);
    LogCapture log;
    // Outside the editor the scan returns no steps and logs why. The building query then finds
    // nothing collected, so it logs its own error and returns an empty list.
    EXPECT_TRUE(MapUtils::ReadAllMapElementObjects().empty());
    EXPECT_TRUE(MapUtils::GetAllBuildingReferences().empty());
    EXPECT_EQ(log.errors,
              (std::vector<std::string>{"ReadAllMapElementObjects is expensive. use it in editor scripts only",
                                        "Call ReadAllMapElementObjects first"}));
}

// The supply containers of the first city: what is kinded is listed and not entered, what is not is entered unless it
// draws a mesh, "Exclude" tags keep an object and all below it out, and a road's kinded children come last.
TEST_F(CityLayouts, TheEditorScanCollectsKindedObjectsOfTheContainers) {
    // The scene must hold just the three roots made below, because the expected error text at the
    // end quotes their number.
    mw::Engine::Reset();
    mw::GameObject& garbage = mw::GameObject::Create("Garbage");
    // Group has no kind and no mesh, so the scan goes through it and finds Bench_1. Solid, also
    // without a kind, draws a mesh, so Bench_2 below it is never reached.
    mw::GameObject& group = mw::GameObject::Create("Group", &garbage);
    mw::GameObject& grouped = mw::GameObject::Create("Bench_1", &group);
    mw::GameObject& solid = mw::GameObject::Create("Solid", &garbage);
    solid.AddComponent<mw::MeshRenderer>();
    mw::GameObject::Create("Bench_2", &solid);
    mw::GameObject& excluded = mw::GameObject::Create("Bench_3", &garbage);
    excluded.SetTag("ExcludeFromBuilding");
    mw::GameObject& water = mw::GameObject::Create("Water");
    mw::GameObject& road = mw::GameObject::Create("StreetNorm_1", &water);
    // Bench_4 comes after the solar panel in the expected list although its road is found earlier:
    // it is only collected by the last step, which looks below the roads.
    mw::GameObject& lamp = mw::GameObject::Create("Bench_4", &road);
    mw::GameObject::Create("Bench_5", &road).SetTag("Exclude");
    mw::GameObject& electricity = mw::GameObject::Create("Electricity");
    mw::GameObject& solar = mw::GameObject::Create("ElectricalSolarpanels_1", &electricity);

    MapUtils::inEditor = true;
    MapUtils::Setup(0);
    const auto steps = MapUtils::ReadAllMapElementObjects();
    EXPECT_EQ(steps.size(), 14u);  // one per container, one for the roads' children
    LogCapture log;
    // The steps run in the order given, since the one for the roads' children depends on roads
    // that earlier steps have found.
    for (const auto& step : steps) step();
    EXPECT_EQ(MapUtils::GetAllMapElementObjects(), (std::vector<mw::GameObject*>{&grouped, &road, &solar, &lamp}));
    EXPECT_EQ(MapUtils::GetMapElementsByType(MapElementType::ROAD), std::vector<mw::GameObject*>{&road});
    // The street elements are the collected objects without the road itself.
    EXPECT_EQ(MapUtils::GetAllStreetElementObjects(), (std::vector<mw::GameObject*>{&grouped, &solar, &lamp}));
    // Of the 14 steps 13 look for a container, and only 3 containers exist here, which leaves 10
    // errors.
    EXPECT_EQ(log.errors.size(), 10u);
    EXPECT_EQ(log.errors.front(), "MapUtils AddObjects cant find root object Terrain, in totalRootObjects 3");
    mw::Engine::Reset();
}

}  // namespace
}  // namespace Vornhollow
