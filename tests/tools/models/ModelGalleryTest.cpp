/*
 * Draws the kit's models with the engine's renderer, saves the pictures as PNG files and tests
 * single pixels of them. Most tests gather slots, one per model, from plain paths, from a vehicle
 * with its turning parts or from a posed figure, and hand them to Sheet. Sheet sets the slots out
 * on a grid, renders them once, and projects the middle of each slot's first piece back into the
 * picture to see what was drawn there. The riders' test does its own rendering: it draws each
 * scene with and without the vehicle and compares the two. Draw lists hold bare mesh pointers, so
 * whoever builds one must keep the meshes alive until it has been rendered.
 */
#include <filesystem>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "BuildingMaker.h"
#include "FigureMaker.h"
#include "HeadlessGl.h"
#include "VehicleMaker.h"
#include "engine/core/Resources.h"
#include "engine/render/ClipPlayer.h"
#include "engine/render/GltfLoader.h"
#include "engine/render/Image.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Rig.h"

namespace mw {
namespace {

/// A model file and where it goes on its lot; a piece made in code carries its mesh and its matrix on the lot.
struct Piece {
    // Names the file to load when mesh is null. With a mesh set it serves only as a label, which
    // failure messages show for the first piece of a slot.
    std::string path;
    // Sheet reads this for the pieces after the first. The first piece stands at the middle of the
    // lot, moved only by its turn.
    Vec3 at{0};
    std::shared_ptr<const Mesh> mesh;
    // Applied before the move to `at`. It may hold a whole pose, translation included, as the
    // parts of figures do.
    Mat4 turn{1};
};
using Slot = std::vector<Piece>;

/// Sheets of models drawn by the engine's own renderer, as the city camera sees them (from +x, +z, looking down),
/// written into the gallery folder so that people can look at the kit. Each sheet also checks that every model
/// put on it shows: the pixel at its middle is not the grass around it.
class ModelGalleryTest : public test::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        // A skip inside the base SetUp ends only that function, so without this check the lines
        // below would still run.
        if (IsSkipped()) return;
        Resources::SetRoot(MARROWICK_TEST_CONTENT);
        std::filesystem::create_directories(MARROWICK_GALLERY);
    }

    /// Lays `paths` out in rows of `columns` on lots of `spacing` and draws them from `yaw` degrees round.
    void Sheet(const std::string& name, const std::vector<std::string>& paths, int columns, float spacing,
               float yaw = 45, int width = 1800, int height = 1200, float zoom = 1, bool lit = false) {
        std::vector<Slot> slots;
        slots.reserve(paths.size());
        for (const std::string& path : paths) slots.push_back({{path}});
        Sheet(name, slots, columns, spacing, yaw, width, height, zoom, lit);
    }

    /// The same with models of several files, each piece at its place on the lot; the first piece is the one that
    /// must show.
    void Sheet(const std::string& name, const std::vector<Slot>& slots, int columns, float spacing, float yaw = 45,
               int width = 1800, int height = 1200, float zoom = 1, bool lit = false, float lookAtHeight = 4) {
        // paths, meshes and turns share the index of the slot. pieces and placedPieces have an
        // index of their own and lead back to the slot through the first member of the pair.
        std::vector<std::string> paths;
        std::vector<std::shared_ptr<const Mesh>> meshes, pieces;
        std::vector<Mat4> turns;
        std::vector<std::pair<std::size_t, Mat4>> placedPieces;  // slot, place on the lot
        const auto load = [](const Piece& piece) -> std::shared_ptr<const Mesh> {
            return piece.mesh ? piece.mesh : GltfLoader::Load("models/" + piece.path + ".glb");
        };
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // Each slot needs at least one piece, since front() of an empty vector is undefined.
            paths.push_back(slots[i].front().path);
            meshes.push_back(load(slots[i].front()));
            turns.push_back(slots[i].front().turn);
            for (std::size_t p = 1; p < slots[i].size(); ++p) {
                pieces.push_back(load(slots[i][p]));
                placedPieces.emplace_back(i, glm::translate(Mat4(1), slots[i][p].at) * slots[i][p].turn);
            }
        }
        // Rounds up, so a last row that is only partly filled still counts: 11 models in 4 columns
        // give (11 + 3) / 4 = 3 rows.
        const int rows = (static_cast<int>(paths.size()) + columns - 1) / columns;
        const Vec2 extent(static_cast<float>(columns) * spacing, static_cast<float>(rows) * spacing);

        // The box runs from -extent to +extent, twice the size of the grid, so that grass shows
        // all round the lots. Its top is at height 0.
        const auto ground = MeshBuilder()
                                .Box(Vec3(-extent.x, -1, -extent.y), Vec3(extent.x, 0, extent.y), Color::Hex(0x9CD158))
                                .Build();
        // Each lot covers 92 % of its spacing, which leaves a strip of grass between neighbours.
        // It is 4 cm thick, and that is why the models are lifted by 0.04 below.
        const auto lot = MeshBuilder()
                             .Box(Vec3(-spacing * 0.46f, 0, -spacing * 0.46f),
                                  Vec3(spacing * 0.46f, 0.04f, spacing * 0.46f), Color::Hex(0xF2E2C4))
                             .Build();
        DrawList list;
        // Owns the light meshes until the sheet has been rendered, as the draw list keeps only
        // their bare pointers.
        std::vector<std::shared_ptr<Mesh>> lights;
        list.meshes.push_back({.mesh = ground.get(), .castShadows = false});
        std::vector<Vec3> places;
        for (std::size_t i = 0; i < meshes.size(); ++i) {
            const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
            // Centres the grid on the origin. With 6 columns of 26 m, extent.x is 156, so column 0
            // lies at 13 - 78 = -65 and column 5 at 143 - 78 = 65.
            const Vec3 at((static_cast<float>(column) + 0.5f) * spacing - extent.x / 2, 0,
                          (static_cast<float>(row) + 0.5f) * spacing - extent.y / 2);
            places.push_back(at);
            list.meshes.push_back({.mesh = lot.get(), .model = glm::translate(Mat4(1), at), .castShadows = false});
            list.meshes.push_back(
                {.mesh = meshes[i].get(), .model = glm::translate(Mat4(1), at + Vec3(0, 0.04f, 0)) * turns[i]});
            for (std::size_t p = 0; p < pieces.size(); ++p) {
                if (placedPieces[p].first != i) continue;
                list.meshes.push_back(
                    {.mesh = pieces[p].get(),
                     .model = glm::translate(Mat4(1), at + Vec3(0, 0.04f, 0)) * placedPieces[p].second});
            }
            // Needs a "_Lights" file beside the model of every slot. The lights are placed without
            // the slot's turn, so lit sheets are for models that stand unturned.
            if (lit) {
                lights.push_back(GltfLoader::Load("models/" + paths[i] + "_Lights.glb"));
                list.meshes.push_back({.mesh = lights.back().get(),
                                       .model = glm::translate(Mat4(1), at + Vec3(0, 0.04f, 0)),
                                       .castShadows = false});
            }
        }

        Renderer renderer;
        RenderTexture target(width, height, 4);
        // Half the diagonal of the grid with some margin, so the camera moves back as a sheet
        // grows. A zoom above 1 brings it closer.
        const float radius = glm::length(extent) * 0.62f / zoom;
        const float turn = glm::radians(yaw);
        CameraView camera;
        // At a yaw of 45 the sine and cosine are both about 0.71, which puts the camera on the +x,
        // +z side. A yaw of 225 makes both negative and shows the models from behind.
        camera.view =
            glm::lookAtLH(Vec3(std::sin(turn), 1.05f, std::cos(turn)) * radius * 1.9f, Vec3(0, lookAtHeight, 0), kUp);
        camera.projection =
            glm::perspectiveLH_NO(glm::radians(32.0f), static_cast<float>(width) / height, 1.0f, radius * 8);
        renderer.Render(camera, list, target);
        const Image image = target.ReadPixels();
        image.SavePng(std::string(MARROWICK_GALLERY) + "/" + name + ".png");

        for (std::size_t i = 0; i < places.size(); ++i) {
            const Bounds& box = meshes[i]->bounds();
            // The middle is taken in the model's own space and then turned, because a posed part
            // can lie far from its own origin.
            const Vec3 middle = places[i] + Vec3(turns[i] * Vec4((box.min + box.max) * 0.5f, 1));
            const Vec4 clip = camera.ViewProjection() * Vec4(middle, 1);
            // Perspective needs the division by w to bring the point into the range -1 to 1.
            const Vec2 ndc = Vec2(clip) / clip.w;
            // Image rows count downwards while ndc.y points up, hence the minus sign. In an 1800
            // by 1200 picture, ndc (0, 0.5) lands on column 900 and row 300.
            const Color pixel = image.At(FloorToInt((ndc.x * 0.5f + 0.5f) * static_cast<float>(width)),
                                         FloorToInt((0.5f - ndc.y * 0.5f) * static_cast<float>(height)));
            // This is the colour of the ground box above, and the two have to change together.
            EXPECT_FALSE(test::Near(pixel, Color::Hex(0x9CD158), 6.0f / 255)) << paths[i] << " does not show";
        }
    }
};

std::vector<std::string> CityBuildings(int city) {
    std::vector<std::string> paths;
    for (const std::string& operation : models::BuildingMaker::Operations())
        paths.push_back("buildings/" + operation + "_" + std::to_string(city) + "_0");
    // Starts at 1 because variant 0 of RESIDENTS is already in the list from the loop over all
    // operations.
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
          {"vehicles/Car_0_0_0", "vehicles/Taxi_0", "vehicles/Bus_0", "street/Tree_0", "street/Tree_2",
           "street/Streetlight", "street/Bench", "street/Fountain", "supply/WindTurbine_Rotor", "ground/Road_Crossing",
           "ground/Pavement", "ground/Hedge"},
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
    Sheet("statues",
          {"statues/District_00", "statues/District_01", "statues/District_02", "statues/District_03",
           "statues/District_04", "statues/District_05", "statues/District_06", "statues/District_07",
           "statues/District_08", "statues/District_09", "statues/District_10", "statues/District_11"},
          6, 12);
    Sheet("quest_props", std::vector<std::string>{"quest/Tornado", "quest/RoofDamage"}, 2, 24);
}

Slot VehicleSlot(const models::VehicleLook& look) {
    // The body goes first, which makes it the piece that Sheet tests. The turning parts follow at
    // their pivots.
    Slot slot{{look.body}};
    for (const models::TurningPart& part : look.parts) slot.push_back({part.mesh, part.pivot});
    return slot;
}

// With `ways` true only the four kinds below are kept, and with false all the others. The two
// calls therefore split a fleet with no overlap.
std::vector<Slot> VehicleSlots(const std::vector<models::VehicleLook>& looks, bool ways) {
    static const std::set<std::string> wayKinds{"TRAM", "TRAIN", "SAILBOAT", "YACHT"};
    std::vector<Slot> slots;
    for (const models::VehicleLook& look : looks)
        if (wayKinds.contains(look.kind) == ways) slots.push_back(VehicleSlot(look));
    return slots;
}

TEST_F(ModelGalleryTest, EachCitysVehiclesAndTheAircraft) {
    for (int style = 0; style < 4; ++style)
        Sheet("vehicles_city" + std::to_string(style), VehicleSlots(models::VehicleMaker::Fleet(style), false), 6, 9,
              45, 1800, 1200, 1.3f);
    // Rail vehicles and boats get 30 m lots of their own, where the road vehicles stand on 9 m
    // ones.
    Sheet("vehicles_rail_water", VehicleSlots(models::VehicleMaker::Fleet(0), true), 4, 30, 45, 1800, 1000, 1.2f);
    // The kinds that must read at a glance, from close by.
    const std::set<std::string> glance{"TAXI", "SCOOLBUS", "POLICE", "AMBULANCE", "FIREDEP", "ICECREAM", "TV"};
    std::vector<Slot> special;
    for (const models::VehicleLook& look : models::VehicleMaker::Fleet(0))
        if (glance.contains(look.kind)) special.push_back(VehicleSlot(look));
    Sheet("close_vehicles", special, 4, 9, 45, 1600, 1000, 1.0f);
    std::vector<Slot> aircraft;
    for (const models::VehicleLook& look : models::VehicleMaker::Aircraft()) aircraft.push_back(VehicleSlot(look));
    Sheet("aircraft", aircraft, 3, 24, 45, 1600, 1000, 1.2f);
}

/// A figure posed `seconds` into a state, each shown part a piece, the body first. `swap` shows the naked body or
/// the bad head in place of the regular one; a hat sits on the head's top.
Slot FigureSlot(const std::string& figure, const std::string& state, float seconds, const std::string& hat = "",
                const std::set<std::string>& swap = {}) {
    ClipPlayer player(GltfLoader::LoadRig("models/people/" + figure + ".glb"));
    // EXPECT and not ASSERT, because a gtest ASSERT can only be used in a function that returns
    // void.
    EXPECT_TRUE(player.Play(state)) << figure << " has no " << state;
    player.Advance(seconds);
    std::vector<Mat4> matrices;
    // Has to follow Play and Advance, as it reads the pose they leave behind. The matrices are
    // matched to rig.parts by index below.
    player.ModelMatrices(matrices);
    const Rig& rig = player.rig();
    // Decides which parts of the rig are drawn. With "BadHead" in swap, every part whose name
    // starts with "Head" goes, while "BadHead" itself does not start that way and so falls through
    // to the last rule, which shows a hidden part when it is named in swap. "NakedBody" takes the
    // place of "Body" in the same way.
    const auto shows = [&](const Rig::Part& part) {
        if (!part.mesh) return false;
        if (part.name == "Body") return !swap.contains("NakedBody");
        if (part.name.starts_with("Head")) return !swap.contains("BadHead");
        return !part.hidden || swap.contains(part.name);
    };
    Slot slot;
    for (std::size_t i = 0; i < rig.parts.size(); ++i) {
        const Rig::Part& part = rig.parts[i];
        if (!shows(part)) continue;
        const bool body = part.name == "Body" || part.name == "NakedBody";
        // The piece shares ownership of the mesh, so it stays valid after the player and its rig
        // are gone.
        const Piece piece{.path = body ? "people/" + figure : part.name, .mesh = part.mesh, .turn = matrices[i]};
        // The body is put at the front whatever its place in the rig, because Sheet tests the
        // first piece of a slot.
        slot.insert(body ? slot.begin() : slot.end(), piece);
        // glm::translate multiplies from the right, so the 0.41 is measured along the head's own
        // up axis and the hat tilts with the head. A swapped-in "BadHead" does not match the
        // prefix and gets no hat.
        if (part.name.starts_with("Head") && !hat.empty())
            slot.push_back({.path = "hats/" + hat, .turn = glm::translate(matrices[i], Vec3(0, 0.41f, 0))});
    }
    return slot;
}

/// Every person: each civilian and professional standing, each of the nine states, and each hat on a head.
TEST_F(ModelGalleryTest, EveryPersonEveryStateAndEveryHat) {
    std::vector<Slot> people;
    for (const std::string& figure : models::FigureMaker::Figures()) people.push_back(FigureSlot(figure, "Idle", 0.4f));
    // Looks at a height of 0.9 where the default is 4, which would be far above the figures'
    // heads. The lots shrink to 1.5 m for the same reason.
    Sheet("people", people, 7, 1.5f, 20, 1800, 1200, 1.4f, false, 0.9f);

    std::vector<Slot> states;
    for (const char* figure : {"civilian_male_1", "civilian_female_0", "police"})
        for (const std::string& state : models::FigureMaker::ClipNames())
            states.push_back(FigureSlot(figure, state, state == "Falling" ? 0.6f : 0.3f));
    // With nine states and nine columns, each of the three figures fills a row of its own.
    Sheet("people_states", states, 9, 1.6f, 20, 1800, 900, 1.5f, false, 0.9f);

    std::vector<Slot> hats;
    const std::vector<std::string> figures = models::FigureMaker::Figures();
    for (std::size_t i = 0; i < models::FigureMaker::Hats().size(); ++i)
        // On the civilians whose heads wear nothing of their own (the seventh wears a cap).
        hats.push_back(FigureSlot(figures[i < 6 ? i : i + 1], "Idle", 0.4f, models::FigureMaker::Hats()[i]));
    hats.push_back(FigureSlot("civilian_male_0", "Idle", 0.4f, "", {"BadHead"}));
    hats.push_back(FigureSlot("civilian_female_1", "Idle", 0.4f, "", {"NakedBody", "BadHead"}));
    std::vector<Slot> close;
    for (const char* figure :
         {"civilian_female_3", "civilian_male_2", "police", "nurse", "santa", "M_minionWork", "bandit", "nun"})
        close.push_back(FigureSlot(figure, "Idle", 0.4f));
    // Index 1 is the place of civilian_male_2 in the list above, so the two have to be kept in
    // step.
    close[1] = FigureSlot("civilian_male_2", "Waving", 0.3f, "m_VikingHelmet01");
    Sheet("close_people", close, 4, 1.3f, 20, 1600, 1000, 1.0f, false, 0.9f);

    Sheet("people_hats", hats, 7, 1.5f, 20, 1800, 900, 1.4f, false, 0.9f);
}

/// What a rider sees: every vehicle body once, each in a tile of its own, from its driver's or pilot's eye, on a
/// road between houses (boats on open water, aircraft 40 m up). A tile's middle shows the same with the vehicle as
/// without it: the eye is not behind a wall of the body, and it looks out at the way ahead.
TEST_F(ModelGalleryTest, TheRidersViewOfEveryVehicle) {
    std::vector<models::VehicleLook> looks;
    std::set<std::string> bodies;
    // The regular cars are cut down to bodies ending in "_0". insert() reports true only the first
    // time a body is seen, so one that several cities share gets a single tile.
    for (int style = 0; style < 4; ++style)
        for (const models::VehicleLook& look : models::VehicleMaker::Fleet(style))
            if ((look.kind != "REGULAR" || look.body.ends_with("_0")) && bodies.insert(look.body).second)
                looks.push_back(look);
    for (const models::VehicleLook& look : models::VehicleMaker::Aircraft()) looks.push_back(look);

    // Holds every mesh for the whole test, since load hands out bare pointers that end up in the
    // draw lists. A path seen for the first time gets a null entry, which is then filled from the
    // file.
    std::map<std::string, std::shared_ptr<Mesh>> cache;
    const auto load = [&](const std::string& path) -> const Mesh* {
        auto& mesh = cache[path];
        if (!mesh) mesh = GltfLoader::Load("models/" + path + ".glb");
        return mesh.get();
    };
    const auto world = [&](bool water) {
        DrawList list;
        // Starts at -1 so that there is also ground behind the vehicle, which stands at z 0. The
        // road pieces run from z -10 to 110 and the water from -40 to 440.
        for (int i = -1; i < 12; ++i) {
            for (const float x : {-1.0f, 0.0f, 1.0f}) {
                // Roads and lawns come in 10 m pieces, water in 40 m ones.
                const char* piece = water ? "ground/Water" : x == 0 ? "ground/Road" : "ground/Lawn";
                const float size = water ? 40 : 10, across = water ? 40 : 16;
                list.meshes.push_back(
                    {.mesh = load(piece),
                     .model = glm::translate(Mat4(1), Vec3(x * across, 0, static_cast<float>(i) * size)),
                     .castShadows = false});
            }
        }
        if (!water) {
            // Four houses on each side at z 20, 45, 70 and 95. Each is turned about its own axis
            // before it is moved: +90 degrees takes a front facing +z round to +x, so the houses
            // on the left look at the road, and -90 does the same for those on the right.
            for (int i = 0; i < 4; ++i)
                for (const float x : {-18.0f, 18.0f})
                    list.meshes.push_back({.mesh = load("buildings/RESIDENTS_0_" + std::to_string(i)),
                                           .model = glm::rotate(glm::translate(Mat4(1), Vec3(x, 0, 20.0f + 25 * i)),
                                                                glm::radians(x < 0 ? 90.0f : -90.0f), kUp)});
        }
        return list;
    };

    constexpr int kColumns = 8, kTileWidth = 270, kTileHeight = 480;
    const int rows = (static_cast<int>(looks.size()) + kColumns - 1) / kColumns;
    const int width = kColumns * kTileWidth, height = rows * kTileHeight;
    Renderer renderer;
    // Both targets collect the tiles of all vehicles over the loop and are read once after it, so
    // they must have the same size and layout.
    RenderTexture with(width, height, 4), without(width, height, 4);
    std::vector<Vec2> middles;
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const models::VehicleLook& look = looks[i];
        const bool water = look.kind == "SAILBOAT" || look.kind == "YACHT";
        const bool flying = look.kind == "NEWS" || look.kind == "SERVICE" || look.kind == "ZEPPELIN";
        // On the right-hand lane of the road, or 40 m up.
        const Mat4 place = glm::translate(Mat4(1), Vec3(water ? 0 : 2.5f, flying ? 40 : 0, 0));
        const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        CameraView camera;
        // The viewport counts from the bottom and the rows from the top. With 3 rows, row 0 takes
        // the heights from 2/3 to 1 and row 2 those from 0 to 1/3.
        camera.viewport = {{static_cast<float>(column) / kColumns, 1 - static_cast<float>(row + 1) / rows},
                           {static_cast<float>(column + 1) / kColumns, 1 - static_cast<float>(row) / rows}};
        camera.clearColor = Color::Hex(0xDDF1F4);
        camera.skyColor = Color::Hex(0x86C8EC);
        // look.eye is given in the vehicle's own space. The 1 as fourth component makes the
        // translation in `place` count.
        const Vec3 eye = Vec3(place * Vec4(look.eye, 1));
        // Aircraft riders look 30 degrees down, everyone else straight ahead.
        const Vec3 ahead =
            flying ? Vec3(0, -std::sin(glm::radians(30.0f)), std::cos(glm::radians(30.0f))) : Vec3(0, 0, 1);
        camera.view = glm::lookAtLH(eye, eye + ahead, kUp);
        camera.projection =
            glm::perspectiveLH_NO(glm::radians(60.0f), static_cast<float>(kTileWidth) / kTileHeight, 0.1f, 1000.0f);
        DrawList list = world(water);
        // Drawn before the vehicle is added to the same list. Camera and scenery are then
        // identical in both pictures, and a difference can only come from the vehicle.
        renderer.Render(camera, list, without);
        list.meshes.push_back({.mesh = load(look.body), .model = place});
        for (const models::TurningPart& part : look.parts)
            list.meshes.push_back({.mesh = load(part.mesh), .model = glm::translate(place, part.pivot)});
        renderer.Render(camera, list, with);
        // In pixels from the top left, to match the image: the first tile's middle is (135, 240),
        // and that of column 1 in row 1 is (405, 720).
        middles.emplace_back((static_cast<float>(column) + 0.5f) * kTileWidth,
                             (static_cast<float>(row) + 0.5f) * kTileHeight);
    }
    const Image seen = with.ReadPixels(), bare = without.ReadPixels();
    seen.SavePng(std::string(MARROWICK_GALLERY) + "/ride_views.png");
    for (std::size_t i = 0; i < looks.size(); ++i) {
        // The middle of a tile is the point the eye looks straight at, so a body part in the line
        // of sight changes this pixel.
        const int x = FloorToInt(middles[i].x), y = FloorToInt(middles[i].y);
        EXPECT_TRUE(test::Near(seen.At(x, y), bare.At(x, y), 6.0f / 255)) << looks[i].body << " hides the way ahead";
    }
}

}  // namespace
}  // namespace mw
