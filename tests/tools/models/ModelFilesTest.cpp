/*
 * Tests the model kit from both ends. The GlbWriter tests build small models in memory, write them
 * to bytes and parse those bytes straight back, so they need no files. The ModelFilesTest cases
 * work on the .glb files in the test content folder: the fixture points Resources at that folder,
 * WrittenPaths reads the list of models from the catalogue there, and each case loads what it
 * needs and measures it. The build must therefore have written the catalogue and the models before
 * these cases run. One case also makes every catalogue entry again in memory and compares it with
 * the file byte for byte.
 */
#include <array>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "BuildingMaker.h"
#include "Catalogue.h"
#include "GlbWriter.h"
#include "engine/core/Resources.h"
#include "engine/render/GltfLoader.h"
#include "engine/render/Mesh.h"

namespace mw {
namespace {

using models::Catalogue;
using models::GlbWriter;

std::vector<std::string> WrittenPaths() {
    // A file that cannot be opened gives an empty list and no error, because the first getline
    // fails at once. A test that loops over the result then has nothing to check, so at least one
    // test has to assert that the list is not empty.
    std::ifstream file(std::string(MARROWICK_TEST_CONTENT) + "/models/catalogue.txt");
    std::vector<std::string> paths;
    for (std::string line; std::getline(file, line);)
        if (!line.empty()) paths.push_back(line);
    return paths;
}

class ModelFilesTest : public testing::Test {
protected:
    // GltfLoader::Load is given paths such as "models/x.glb" relative to this root, so it has to
    // be set before a test body loads anything.
    void SetUp() override { Resources::SetRoot(MARROWICK_TEST_CONTENT); }
};

TEST(GlbWriterTest, AFaceComesBackThroughTheLoaderWithItsPlaceFacingAndColour) {
    models::Model model;
    model.parts.push_back({.name = "Face"});
    const Color peach = Color::Hex(0xFFB78C);
    // Facing +z (the front) and off the origin, so that a mirror or a turned face would show.
    model.body().Triangle(Vec3(1, 0, 2), Vec3(3, 0, 2), Vec3(1, 2, 2), Vec3(0, 0, 1), peach);
    const std::vector<std::uint8_t> bytes = GlbWriter::Write(model);
    const auto mesh = GltfLoader::Parse(bytes, "");

    ASSERT_EQ(mesh->indices().size(), 3u);
    const auto vertices = mesh->vertices();
    // A set, so the order in which the loader returns the corners does not matter. The coordinates
    // are small whole numbers, which a float holds exactly, so they can be compared without a
    // tolerance.
    std::set<std::array<float, 3>> corners;
    for (const Vertex& v : vertices) {
        corners.insert({v.position.x, v.position.y, v.position.z});
        EXPECT_NEAR(v.normal.z, 1.0f, 1e-5f);
        // Colours come back as bytes from 0 to 255, and one step of rounding either way is
        // allowed.
        EXPECT_NEAR(v.color[0], 255, 1);
        EXPECT_NEAR(v.color[1], 0xB7, 1);
        EXPECT_NEAR(v.color[2], 0x8C, 1);
    }
    EXPECT_EQ(corners, (std::set<std::array<float, 3>>{{1, 0, 2}, {3, 0, 2}, {1, 2, 2}}));
    // The engine draws fronts whose winding agrees with the normal.
    const Vec3 a = vertices[mesh->indices()[0]].position, b = vertices[mesh->indices()[1]].position,
               c = vertices[mesh->indices()[2]].position;
    // With the corners in the order they were given, b - a is (2, 0, 0) and c - a is (0, 2, 0).
    // Their cross product is (0, 0, 4), and its dot product with the normal is about 4. A reversed
    // winding would give about -4.
    EXPECT_GT(glm::dot(glm::cross(b - a, c - a), vertices[0].normal), 0);
}

TEST(GlbWriterTest, TurningPartsKeepTheirPivotsAndAreFlattenedIntoPlace) {
    models::Model model;
    model.parts.push_back({.name = "Mast"});
    model.body().Box(Vec3(-1, 0, -1), Vec3(1, 10, 1), kWhite);
    // The parent is an index into model.parts, so 0 is the mast. The rotor's box is built around
    // its own origin and gets to the top of the mast through the pivot alone.
    model.parts.push_back({.name = "Rotor", .pivot = Vec3(0, 10, 2), .parent = 0});
    model.parts[1].mesh.Box(Vec3(-0.5f, -0.5f, -0.5f), Vec3(0.5f, 0.5f, 0.5f), kWhite);
    const auto mesh = GltfLoader::Parse(GlbWriter::Write(model), "");
    // The mast ends at y 10 and z 1. The rotor reaches half a metre past its pivot, to y 10.5 and
    // z 2.5, so a lost pivot would leave the bounds at the mast's own 10 and 1.
    EXPECT_NEAR(mesh->bounds().max.y, 10.5f, 1e-4f);
    EXPECT_NEAR(mesh->bounds().max.z, 2.5f, 1e-4f);
}

TEST(GlbWriterTest, AModelWithNoFacesLoadsAsAnEmptyMesh) {
    models::Model model;
    model.parts.push_back({.name = "Nothing"});
    EXPECT_TRUE(GltfLoader::Parse(GlbWriter::Write(model), "")->empty());
}

TEST_F(ModelFilesTest, EveryModelLoadsWithSaneBoundsAndTriangles) {
    const std::vector<std::string> paths = WrittenPaths();
    // Without this an empty catalogue would skip the loop and the test would pass having checked
    // nothing.
    ASSERT_FALSE(paths.empty()) << "the build wrote no catalogue";
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const auto mesh = GltfLoader::Load("models/" + path + ".glb");
        ASSERT_FALSE(mesh->empty());
        const Bounds& box = mesh->bounds();
        const Vec3 size = box.max - box.min;
        // The three sides are added up so that flat pieces, which have hardly any height, still
        // pass.
        EXPECT_GT(size.x + size.y + size.z, 0.5f);
        EXPECT_LT(std::max({size.x, size.y, size.z}), 120.0f);
        for (const Vertex& v : mesh->vertices()) ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-3f);
        // This case has to come before the one for buildings: the lights of a building share its
        // "buildings/" prefix and would otherwise be held to the triangle counts and ground
        // contact of a whole house. The 7 cut off below is the length of "_Lights", so
        // "buildings/HOTEL_1_1_Lights" is compared with "buildings/HOTEL_1_1".
        if (path.ends_with("_Lights")) {
            // Lit panes lie on their building's walls.
            const auto building = GltfLoader::Load("models/" + path.substr(0, path.size() - 7) + ".glb");
            EXPECT_LT(mesh->indices().size(), building->indices().size());
            for (int axis = 0; axis < 3; ++axis) {
                // The 5 cm of slack lets panes stand slightly proud of the wall.
                EXPECT_GE(box.min[axis], building->bounds().min[axis] - 0.05f);
                EXPECT_LE(box.max[axis], building->bounds().max[axis] + 0.05f);
            }
        } else if (path.starts_with("buildings/")) {
            EXPECT_LE(mesh->indices().size() / 3, 1500u);
            EXPECT_GE(mesh->indices().size() / 3, 200u) << "too plain for a building";
            // On its 22 m lot, standing on the ground.
            EXPECT_GE(box.min.x, -11.0f);
            EXPECT_LE(box.max.x, 11.0f);
            EXPECT_GE(box.min.z, -11.0f);
            EXPECT_LE(box.max.z, 11.0f);
            EXPECT_NEAR(box.min.y, 0.0f, 0.05f);
            EXPECT_GT(box.max.y, 5.0f);
        }
    }
}

// The heights of a mesh's faces that look straight up.
std::vector<float> UpwardFaceHeights(const Mesh& mesh) {
    // Returned by value, so a caller may pass a mesh that is held only by a temporary pointer.
    std::vector<float> heights;
    const auto vertices = mesh.vertices();
    const auto indices = mesh.indices();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        // The normal alone would let in faces up to about 2.5 degrees off level, and smooth
        // shading can give a sloping face an upright normal. Equal heights at all three corners
        // rule both out.
        if (a.normal.y > 0.999f && a.position.y == b.position.y && b.position.y == c.position.y)
            heights.push_back(a.position.y);
    }
    return heights;
}

TEST_F(ModelFilesTest, StreetElementsLieOnALotsLawnOrPavingWithNoFlatFaceInItsPlane) {
    // A street element stands at height 0 on a lot's lawn or on paving: a flat face of it lower than their tops is
    // buried, and one level with them fights them for the pixel.
    float ground = 0;
    for (const char* path : {"ground/Lawn", "ground/Pavement"})
        for (const float y : UpwardFaceHeights(*GltfLoader::Load(std::string("models/") + path + ".glb")))
            ground = std::max(ground, y);
    // If no flat face were found, ground would stay 0 and the check below would let nearly
    // everything pass.
    ASSERT_GT(ground, 0.1f);
    for (const std::string& path : WrittenPaths()) {
        if (!path.starts_with("street/")) continue;
        // With ground at 0.15, for example, a face at 0 passes as the hidden foot of an element
        // and one at 0.17 or higher passes as clear of the lawn, but one at 0.16 fails.
        for (const float y : UpwardFaceHeights(*GltfLoader::Load("models/" + path + ".glb")))
            EXPECT_TRUE(y < 0.001f || y >= ground + 0.02f) << path << " has a flat face at " << y;
    }
}

TEST_F(ModelFilesTest, TheFilesAreWhatTheKitMakesNow) {
    // The same bytes every time: a second making must match what the build wrote.
    std::size_t checked = 0;
    for (const auto& entry : Catalogue::Everything().entries()) {
        std::ifstream file(std::string(MARROWICK_TEST_CONTENT) + "/models/" + entry.path + ".glb", std::ios::binary);
        ASSERT_TRUE(file) << entry.path;
        // The extra brackets around the first iterator keep the compiler from reading this line as
        // a function declaration.
        const std::vector<std::uint8_t> written((std::istreambuf_iterator<char>(file)),
                                                std::istreambuf_iterator<char>());
        EXPECT_EQ(written, GlbWriter::Write(entry.make())) << entry.path;
        ++checked;
    }
    // The loop proves that each entry the kit makes has its file. The equal count then shows up
    // paths in the catalogue that the kit no longer makes.
    EXPECT_EQ(checked, WrittenPaths().size());
}

TEST_F(ModelFilesTest, EveryOperationHasAModelInEveryCityAndStreetKindsAreCovered) {
    const std::vector<std::string> paths = WrittenPaths();
    const std::set<std::string> have(paths.begin(), paths.end());
    // The names are written out here and not taken from BuildingMaker::Operations, so an operation
    // dropped from that list still fails this test. Variant 0 is the one each city must have, for
    // example "buildings/HOTEL_3_0".
    for (const char* operation :
         {"HOTEL", "RESIDENTS", "PARKING", "ICECREAM", "DONUTS", "DRINKS", "STORE", "FIREDEP", "POLICEDEP", "MEDICAL",
          "BANK", "OFFICE", "THEATER", "RESTAURANT", "BARBER", "TRAINSTATION", "SANTA"}) {
        for (int city = 0; city < 4; ++city)
            EXPECT_TRUE(have.contains("buildings/" + std::string(operation) + "_" + std::to_string(city) + "_0"))
                << operation << " in city " << city;
    }
    for (const char* element : {"street/ParkingMeter",
                                "street/Streetlight",
                                "street/Streetsign",
                                "street/FireHydrant",
                                "street/Tree_0",
                                "street/Fountain",
                                "street/Arch",
                                "street/BikeStand",
                                "street/Statue",
                                "street/Bench",
                                "street/Billboard",
                                "street/Sports",
                                "street/Umbrella",
                                "street/Swing",
                                "street/Vegetation_0",
                                "street/Decoration_0",
                                "street/Grass",
                                "supply/WaterTower",
                                "supply/WindTurbine_Rotor",
                                "supply/RecyclingCenter",
                                "construction/Crane_Jib",
                                "construction/Scaffolding"})
        EXPECT_TRUE(have.contains(element)) << element;
}

TEST_F(ModelFilesTest, NeighboursOfOneOperationDiffer) {
    // Variants of one operation in one city never come out as the same mesh.
    for (const std::string& operation : models::BuildingMaker::Operations()) {
        for (int city = 0; city < 4; ++city) {
            // A new set for each operation and city: the same shape may turn up again in another
            // city.
            std::set<std::pair<std::size_t, float>> seen;
            for (int variant = 0; variant < models::BuildingMaker::Variants(operation); ++variant) {
                const auto mesh = GltfLoader::Load("models/buildings/" + operation + "_" + std::to_string(city) + "_" +
                                                   std::to_string(variant) + ".glb");
                const Bounds& box = mesh->bounds();
                // A rough fingerprint of height, width and the red of the first vertex. A building
                // 12 m high and 18 m wide with red 200 gives 12000 + 18 + 200 = 12218. Together
                // with the index count it is the whole key, so a new variant has to differ in at
                // least one of these to pass.
                const float shape = box.max.y * 1000 + (box.max.x - box.min.x) + mesh->vertices()[0].color[0];
                EXPECT_TRUE(seen.insert({mesh->indices().size(), shape}).second)
                    << operation << " " << city << " " << variant;
            }
        }
    }
}

}  // namespace
}  // namespace mw
