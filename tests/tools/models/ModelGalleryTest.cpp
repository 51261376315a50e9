#include <filesystem>

#include <gtest/gtest.h>

#include "BuildingMaker.h"
#include "HeadlessGl.h"
#include "engine/core/Resources.h"
#include "engine/render/GltfLoader.h"
#include "engine/render/Image.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace mw {
namespace {

/// Sheets of models drawn by the engine's own renderer, as the city camera sees them (from +x, +z, looking down),
/// written into the gallery folder so that people can look at the kit. Each sheet also checks that every model
/// put on it shows: the pixel at its middle is not the grass around it.
class ModelGalleryTest : public test::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        if (IsSkipped()) return;
        Resources::SetRoot(MARROWICK_TEST_CONTENT);
        std::filesystem::create_directories(MARROWICK_GALLERY);
    }

    /// Lays `paths` out in rows of `columns` on lots of `spacing` and draws them from `yaw` degrees round.
    void Sheet(const std::string& name, const std::vector<std::string>& paths, int columns, float spacing,
               float yaw = 45, int width = 1800, int height = 1200, float zoom = 1, bool lit = false) {
        std::vector<std::shared_ptr<Mesh>> meshes;
        meshes.reserve(paths.size());
        for (const std::string& path : paths) meshes.push_back(GltfLoader::Load("models/" + path + ".glb"));
        const int rows = (static_cast<int>(paths.size()) + columns - 1) / columns;
        const Vec2 extent(static_cast<float>(columns) * spacing, static_cast<float>(rows) * spacing);

        const auto ground = MeshBuilder()
                                .Box(Vec3(-extent.x, -1, -extent.y), Vec3(extent.x, 0, extent.y), Color::Hex(0x9CD158))
                                .Build();
        const auto lot = MeshBuilder()
                             .Box(Vec3(-spacing * 0.46f, 0, -spacing * 0.46f),
                                  Vec3(spacing * 0.46f, 0.04f, spacing * 0.46f), Color::Hex(0xF2E2C4))
                             .Build();
        DrawList list;
        std::vector<std::shared_ptr<Mesh>> lights;
        list.meshes.push_back({.mesh = ground.get(), .castShadows = false});
        std::vector<Vec3> places;
        for (std::size_t i = 0; i < meshes.size(); ++i) {
            const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
            const Vec3 at((static_cast<float>(column) + 0.5f) * spacing - extent.x / 2, 0,
                          (static_cast<float>(row) + 0.5f) * spacing - extent.y / 2);
            places.push_back(at);
            list.meshes.push_back({.mesh = lot.get(), .model = glm::translate(Mat4(1), at), .castShadows = false});
            list.meshes.push_back({.mesh = meshes[i].get(), .model = glm::translate(Mat4(1), at + Vec3(0, 0.04f, 0))});
            if (lit) {
                lights.push_back(GltfLoader::Load("models/" + paths[i] + "_Lights.glb"));
                list.meshes.push_back({.mesh = lights.back().get(),
                                       .model = glm::translate(Mat4(1), at + Vec3(0, 0.04f, 0)),
                                       .castShadows = false});
            }
        }

        Renderer renderer;
        RenderTexture target(width, height, 4);
        const float radius = glm::length(extent) * 0.62f / zoom;
        const float turn = glm::radians(yaw);
        CameraView camera;
        camera.view = glm::lookAtLH(Vec3(std::sin(turn), 1.05f, std::cos(turn)) * radius * 1.9f, Vec3(0, 4, 0), kUp);
        camera.projection =
            glm::perspectiveLH_NO(glm::radians(32.0f), static_cast<float>(width) / height, 1.0f, radius * 8);
        renderer.Render(camera, list, target);
        const Image image = target.ReadPixels();
        image.SavePng(std::string(MARROWICK_GALLERY) + "/" + name + ".png");

        for (std::size_t i = 0; i < places.size(); ++i) {
            const Bounds& box = meshes[i]->bounds();
            const Vec3 middle = places[i] + (box.min + box.max) * 0.5f;
            const Vec4 clip = camera.ViewProjection() * Vec4(middle, 1);
            const Vec2 ndc = Vec2(clip) / clip.w;
            const Color pixel = image.At(FloorToInt((ndc.x * 0.5f + 0.5f) * static_cast<float>(width)),
                                         FloorToInt((0.5f - ndc.y * 0.5f) * static_cast<float>(height)));
            EXPECT_FALSE(test::Near(pixel, Color::Hex(0x9CD158), 6.0f / 255)) << paths[i] << " does not show";
        }
    }
};

std::vector<std::string> CityBuildings(int city) {
    std::vector<std::string> paths;
    for (const std::string& operation : models::BuildingMaker::Operations())
        paths.push_back("buildings/" + operation + "_" + std::to_string(city) + "_0");
    for (int variant = 1; variant < models::BuildingMaker::Variants("RESIDENTS"); ++variant)
        paths.push_back("buildings/RESIDENTS_" + std::to_string(city) + "_" + std::to_string(variant));
    return paths;
}

TEST_F(ModelGalleryTest, EachCitysBuildingsFromTheFrontAndTheBack) {
    for (int city = 0; city < 4; ++city) {
        Sheet("buildings_city" + std::to_string(city), CityBuildings(city), 6, 26);
        Sheet("buildings_city" + std::to_string(city) + "_back", CityBuildings(city), 6, 26, 225);
    }
}

TEST_F(ModelGalleryTest, ACloseLookAtOneStreet) {
    Sheet("close_city0", {"buildings/RESIDENTS_0_1", "buildings/ICECREAM_0_0", "buildings/HOTEL_0_0"}, 3, 24, 45, 1600,
          1000, 1.0f);
    Sheet("close_city1_lit", {"buildings/HOTEL_1_1", "buildings/OFFICE_1_0", "buildings/RESIDENTS_1_2"}, 3, 24, 45,
          1600, 1000, 1.0f, true);
    Sheet("close_street",
          {"vehicles/Car_0", "vehicles/Car_2", "vehicles/Bus", "street/Tree_0", "street/Tree_2", "street/Streetlight",
           "street/Bench", "street/Fountain", "supply/WindTurbine_Rotor", "ground/Road_Crossing", "ground/Pavement",
           "ground/Hedge"},
          6, 9, 45, 1600, 1000, 1.0f);
    Sheet("close_city2", {"buildings/RESIDENTS_2_0", "buildings/DONUTS_2_0", "buildings/OFFICE_2_1"}, 3, 24, 45, 1600,
          1000, 1.0f);
}

TEST_F(ModelGalleryTest, StreetElementsSupplyAndVehicles) {
    Sheet("street", {"street/ParkingMeter", "street/Streetlight",  "street/Streetsign",   "street/FireHydrant",
                     "street/Tree_0",       "street/Tree_1",       "street/Tree_2",       "street/Tree_3",
                     "street/Fountain",     "street/Arch",         "street/Arch_Gate",    "street/BikeStand",
                     "street/Statue",       "street/Bench",        "street/Billboard",    "street/Sports",
                     "street/Umbrella",     "street/Swing",        "street/Vegetation_0", "street/Vegetation_1",
                     "street/Decoration_0", "street/Decoration_1", "street/Grass",        "sky/Cloud_0"},
          8, 12);
    Sheet("supply",
          {"supply/WaterTower", "supply/WaterPump", "supply/WindTurbine", "supply/SolarField", "supply/PowerStation",
           "supply/RecyclingCenter", "supply/TrashContainer", "construction/Scaffolding", "construction/Crane",
           "extensions/Antenna", "extensions/Solar_Panels", "extensions/Helipad", "extensions/Water_Tank",
           "extensions/Billboard", "extensions/Skylight", "extensions/Balcon"},
          6, 24);
    Sheet("ground",
          {"ground/Tram_Track", "ground/Tram_Stop", "ground/Rail_Track", "ground/Platform", "ground/Bridge",
           "ground/Quay", "ground/Pier", "ground/Median", "ground/Paving", "street/Cable_Pole", "street/Cable"},
          4, 44);
    Sheet("vehicles_statues",
          {"vehicles/Car_0",        "vehicles/Car_1",          "vehicles/Car_2",      "vehicles/Car_3",
           "vehicles/Car_4",        "vehicles/Car_5",          "vehicles/Bus",        "vehicles/Tram",
           "vehicles/Train_Engine", "vehicles/Train_Carriage", "vehicles/Boat_Sail",  "vehicles/Boat_Motor",
           "statues/District_00",   "statues/District_01",     "statues/District_02", "statues/District_03",
           "statues/District_04",   "statues/District_05",     "statues/District_06", "statues/District_07",
           "statues/District_08",   "statues/District_09",     "statues/District_10", "statues/District_11"},
          8, 12);
}

}  // namespace
}  // namespace mw
