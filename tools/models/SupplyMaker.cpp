/*
 * Builds the meshes of utility buildings, roof and wall extensions, scaffolding and a crane out of
 * simple solids, and registers them with a catalogue by name. A shape function draws into the
 * MeshKit it is handed, in the model's own coordinates with y up, and keeps nothing between calls.
 * AddTo is the way in and passes on the functions themselves. The turbine and the crane also have
 * builders that return a Model of two parts, a fixed mast and a part that turns on it, drawn by
 * the same functions that are registered for the single parts.
 */
#include "SupplyMaker.h"

#include <array>
#include <cmath>
#include <string>

#include "Architecture.h"
#include "Catalogue.h"
#include "Palette.h"
#include "Random.h"
#include "StreetQuestMaker.h"

namespace mw::models {
namespace {

constexpr float kPi = 3.14159265f;
const Color kSteel = Color::Hex(0xE6E8F0);
const Color kScaffold = Color::Hex(0xF2A23C);

// Where the turbine's rotor turns and the crane's jib swings, from the model's origin.
constexpr Vec3 kHub{0, 17.0f, 1.1f};
// The masts are built up to these two points and Turbine and Crane hang the turning part there, so
// one value moves both. kHub's z of 1.1 keeps the blades 0.3 in front of the housing, which ends
// at z 0.8.
constexpr Vec3 kSlewing{0, 24.0f, 0};

// The heights stack: funnel from 8.5 to 9.5, tank to 12.7, roof to 14.3. A change to one has to be
// carried into the base of the next.
void WaterTower(MeshKit& kit) {
    for (int i = 0; i < 4; ++i) {
        // The legs stand on the diagonals and lean in from a radius of 2.6 to 1.8 at height 9,
        // where the funnel's 2.1 hides their ends.
        const float a = kPi / 4 + kPi / 2 * static_cast<float>(i);
        kit.Rod(Vec3(std::cos(a) * 2.6f, 0, std::sin(a) * 2.6f), Vec3(std::cos(a) * 1.8f, 9, std::sin(a) * 1.8f), 0.22f,
                5, Palette::kIron);
    }
    kit.Cylinder(Vec3(0, 0, 0), 0.5f, 9, 6, Palette::kIron, Palette::kIron);
    kit.Cylinder(Vec3(0, 8.5f, 0), 1.2f, 1.0f, 12, Color::Hex(0x9CCFF2), Color::Hex(0x9CCFF2), 3.0f);
    kit.Cylinder(Vec3(0, 9.5f, 0), 3.0f, 3.2f, 12, Color::Hex(0x9CCFF2), Color::Hex(0x9CCFF2));
    kit.Cylinder(Vec3(0, 11.2f, 0), 3.05f, 0.4f, 12, Palette::kWhite, Palette::kWhite);
    kit.Cylinder(Vec3(0, 12.7f, 0), 3.2f, 1.6f, 12, Palette::kRoofs[2], Palette::kRoofs[2], 0);
}

void WaterPump(MeshKit& kit) {
    Architecture::Block(kit, Vec2(-4, -3), Vec2(4, 3), 0, 4.5f, Color::Hex(0xA5E0C2), Palette::kDeck);
    Architecture::GabledRoof(kit, Vec2(-4, -3), Vec2(4, 3), 4.5f, 2.2f, Palette::kRoofs[3], Color::Hex(0xA5E0C2), 5);
    // The frames are worked out from the block's size, 8 by 6, and have to change with it. The
    // door at 4 is halfway along the 8 wide wall.
    kit.With(Architecture::WallsOf(8, 6)[0].Frame(),
             [&] { Architecture::Door(kit, 4, Vec2(1.8f, 2.8f), Palette::kIron, Palette::kTrim); });
    for (const float z : {-1.2f, 1.2f}) {
        kit.Rod(Vec3(4, 1.0f, z), Vec3(7.5f, 1.0f, z), 0.35f, 8, Palette::kBlue);
        kit.Cylinder(Vec3(7.5f, 0, z), 0.45f, 1.5f, 8, Palette::kIron, Palette::kIron);
    }
    kit.Cylinder(Vec3(-6.5f, 0, 0), 1.8f, 2.4f, 12, kSteel, Color::Hex(0x9CEBDD));
}

void TurbineMast(MeshKit& kit) {
    kit.Cylinder(Vec3(0), 1.2f, 1.0f, 8, Palette::kConcrete, Palette::kConcrete);
    // Starts on the 1.0 high footing, so a height of kHub.y - 1 = 16 brings the top to the hub at
    // 17.
    kit.Cylinder(Vec3(0, 1, 0), 0.55f, kHub.y - 1, 8, kSteel, kSteel, 0.3f);
    kit.Box(Vec3(-0.55f, kHub.y - 0.6f, -1.8f), Vec3(0.55f, kHub.y + 0.6f, 0.8f), kSteel, Palette::kWhite);
}

void TurbineRotor(MeshKit& kit) {
    // Faces the front; it turns about its own z axis.
    kit.With(glm::rotate(Mat4(1), kPi / 2, Vec3(1, 0, 0)),
             [&] { kit.Cylinder(Vec3(0, -0.2f, 0), 0.5f, 0.9f, 8, Palette::kWhite, Palette::kRed, 0.1f); });
    // The blades are 120 degrees apart, the first pointing straight up. dir runs along a blade and
    // side across it, which narrows from 0.7 at the root to 0.15 at the tip.
    for (int i = 0; i < 3; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 3 + kPi / 2;
        const Vec3 dir(std::cos(a), std::sin(a), 0), side(-std::sin(a), std::cos(a), 0);
        const Vec3 root = dir * 0.4f, tip = dir * 8.5f;
        const std::array blade{root - side * 0.25f, root + side * 0.45f, tip + side * 0.1f, tip - side * 0.05f};
        // The same corners go in twice with opposite normals, so that the flat blade shows from
        // front and back.
        kit.Polygon(blade, Vec3(0, 0, 1), Palette::kWhite);
        kit.Polygon(blade, Vec3(0, 0, -1), Palette::kConcrete);
        if (i == 0)
            kit.Quad(tip - dir * 1.2f + side * 0.15f, tip + side * 0.1f, tip + side * 0.1f + Vec3(0, 0, 0.02f),
                     tip - dir * 1.2f + side * 0.15f + Vec3(0, 0, 0.02f), Vec3(0, 0, 1), Palette::kRed);
    }
}

void SolarField(MeshKit& kit) {
    kit.Box(Vec3(-9, 0, -7), Vec3(9, 0.08f, 7), Palette::kHedge, Color::Hex(0xB7D98A));
    for (int row = 0; row < 4; ++row) {
        const float z = -5.2f + static_cast<float>(row) * 3.5f;
        // Row times 3 plus column gives the twelve props the numbers 0 to 11 without a repeat; the
        // 3 has to follow the number of columns.
        for (int col = 0; col < 3; ++col) {
            const float x = -6 + static_cast<float>(col) * 6;
            Architecture::RoofProp(kit, 3, Vec3(x, 0.08f, z),
                                   static_cast<std::uint64_t>(row) * 3 + static_cast<std::uint64_t>(col));
        }
    }
    kit.Box(Vec3(7.5f, 0, 5), Vec3(8.7f, 1.6f, 6.4f), Palette::kIron, Palette::kGold);
}

void PowerStation(MeshKit& kit) {
    Architecture::Block(kit, Vec2(-8, -6), Vec2(3, 5), 0, 7, Color::Hex(0xFFD970), Palette::kDeck);
    // The frames need the block's size and centre: (-8, -6) to (3, 5) is 11 by 11 about (-2.5,
    // -0.5). If the block moved without these, the windows and the door would stay behind.
    const auto walls = Architecture::WallsOf(11, 11, Vec2(-2.5f, -0.5f));
    for (int side = 0; side < 4; ++side)
        kit.With(walls[static_cast<std::size_t>(side)].Frame(),
                 [&] { Architecture::GlassBand(kit, 11, 3.8f, 2.0f, 2.2f, Palette::kTrim); });
    kit.With(walls[0].Frame(), [&] { Architecture::Door(kit, 3, Vec2(2.6f, 3.0f), Palette::kIron, Palette::kTrim); });
    Architecture::FlatRoof(kit, Vec2(-8, -6), Vec2(3, 5), 7, Palette::kTrim);
    // The cooling tower, with a plume, and the chimneys.
    kit.Cylinder(Vec3(7, 0, -2), 4.0f, 6, 14, kSteel, kSteel, 2.8f);
    kit.Cylinder(Vec3(7, 6, -2), 2.8f, 4, 14, kSteel, Color::Hex(0x8088A0), 3.3f);
    // Centred at 11.5 with a half height of 1.8, the plume starts at 9.7, below the tower's rim at
    // 10, so no gap shows.
    kit.Icosphere(Vec3(7, 11.5f, -2), Vec3(2.8f, 1.8f, 2.8f), Palette::kWhite, 0.08f, 6);
    for (const float x : {-6.0f, -3.5f}) {
        kit.Cylinder(Vec3(x, 7, -4), 0.8f, 8, 8, Palette::kWhite, Palette::kIron, 0.6f);
        // At height 13 the tapering chimney has a radius of 0.8 - 0.2 * 6 / 8 = 0.65, so the
        // band's 0.66 just stands out from it.
        kit.Cylinder(Vec3(x, 13, -4), 0.66f, 1.2f, 8, Palette::kRed, Palette::kIron);
    }
    for (int i = 0; i < 3; ++i)
        kit.Box(Vec3(4.5f + i * 1.6f, 0, 4), Vec3(5.7f + i * 1.6f, 2.2f, 6), Palette::kIron, Palette::kGold);
}

void RecyclingCenter(MeshKit& kit) {
    Architecture::Block(kit, Vec2(-7, -5), Vec2(3, 3), 0, 5, Color::Hex(0xA5E0C2), Palette::kDeck);
    // Size 10 by 8 and centre (-2, -1) follow from the block. The gate lies 0.05 in front of the
    // wall, as two faces in one plane would flicker.
    kit.With(Architecture::WallsOf(10, 8, Vec2(-2, -1))[0].Frame(), [&] {
        kit.Quad(Vec3(2, 0, 0.05f), Vec3(8, 0, 0.05f), Vec3(8, 3.6f, 0.05f), Vec3(2, 3.6f, 0.05f), Vec3(0, 0, 1),
                 Palette::kIron);
    });
    Architecture::HippedRoof(kit, Vec2(-7, -5), Vec2(3, 3), 5, 2.0f, Palette::kRoofs[2], 8, 0.5f);
    const Color bins[3] = {Color::Hex(0x2E9E5B), Palette::kBlue, Palette::kGold};
    for (int i = 0; i < 3; ++i) {
        // The remainder staggers the bins: x is 4.2, 6.8 and 4.2 again, while z goes on by 2.6 for
        // bins 2.0 deep.
        const float x = 4.2f + static_cast<float>(i % 2) * 2.6f, z = -3.5f + static_cast<float>(i) * 2.6f;
        kit.Box(Vec3(x, 0, z), Vec3(x + 2.2f, 1.5f, z + 2.0f), bins[i], Palette::Shade(bins[i], 0.8f));
    }
    kit.Box(Vec3(-6.5f, 0, 4), Vec3(-2.5f, 1.4f, 6.5f), Palette::kIron, Palette::kIron);
    kit.Icosphere(Vec3(-4.5f, 1.6f, 5.2f), Vec3(1.6f, 0.6f, 1.0f), Color::Hex(0x8C8FA6), 0.2f, 3, false);
}

// The whole container, its lid shut.
void TrashContainer(MeshKit& kit) {
    // Body and lid go into one mesh here, so this container cannot open; a lid that moves has to
    // be a part of its own.
    StreetQuestMaker::TrashBody(kit);
    kit.With(glm::translate(Mat4(1), Vec3(0, StreetQuestMaker::LID_HEIGHT, StreetQuestMaker::LID_BACK)),
             [&] { StreetQuestMaker::TrashLid(kit); });
}

// Extensions sit on a roof or a wall at their origin.
void Antenna(MeshKit& kit) {
    kit.Box(Vec3(-0.6f, 0, -0.6f), Vec3(0.6f, 0.3f, 0.6f), Palette::kConcrete);
    kit.Rod(Vec3(0, 0.3f, 0), Vec3(0, 5.5f, 0), 0.08f, 5, Palette::kIron);
    for (int i = 0; i < 3; ++i)
        kit.Rod(Vec3(-0.9f + i * 0.2f, 3.0f + i * 0.9f, 0), Vec3(0.9f - i * 0.2f, 3.0f + i * 0.9f, 0), 0.04f, 4,
                Palette::kIron);
    // A dish beside the mast.
    kit.With(glm::rotate(glm::translate(Mat4(1), Vec3(0.9f, 1.6f, 0.3f)), 0.9f, Vec3(1, 0, 0)),
             [&] { kit.Cylinder(Vec3(0), 0.15f, 0.35f, 10, Palette::kWhite, Palette::kWhite, 0.9f); });
    // Ends where the dish's foot is. The dish is tilted first and then moved to (0.9, 1.6, 0.3),
    // so a new angle does not take it off this arm.
    kit.Rod(Vec3(0, 1.2f, 0), Vec3(0.9f, 1.6f, 0.3f), 0.05f, 4, Palette::kIron);
}

void SolarPanels(MeshKit& kit) {
    Architecture::RoofProp(kit, 3, Vec3(-2.4f, 0, 0), 1);
    Architecture::RoofProp(kit, 3, Vec3(2.4f, 0, 0), 2);
}

void Helipad(MeshKit& kit) {
    kit.Box(Vec3(-4.5f, 0, -4.5f), Vec3(4.5f, 0.5f, 4.5f), Palette::kIron, Color::Hex(0x6E7390));
    // The two discs make a ring: the upper one has the slab's colour and a radius of 3.3, so just
    // the outer 0.3 of the gold stays in sight.
    kit.Cylinder(Vec3(0, 0.5f, 0), 3.6f, 0.03f, 14, Palette::kGold, Palette::kGold);
    kit.Cylinder(Vec3(0, 0.53f, 0), 3.3f, 0.03f, 14, Color::Hex(0x6E7390), Color::Hex(0x6E7390));
    kit.Box(Vec3(-1.4f, 0.55f, -1.6f), Vec3(-0.8f, 0.6f, 1.6f), Palette::kWhite);
    kit.Box(Vec3(0.8f, 0.55f, -1.6f), Vec3(1.4f, 0.6f, 1.6f), Palette::kWhite);
    kit.Box(Vec3(-0.8f, 0.55f, -0.3f), Vec3(0.8f, 0.6f, 0.3f), Palette::kWhite);
    for (const float x : {-4.4f, 4.4f})
        for (const float z : {-4.4f, 4.4f}) kit.Icosphere(Vec3(x, 0.65f, z), Vec3(0.18f), Palette::kRed, 0, 0, false);
}

// These five are one roof prop each. Their last arguments carry on from the 1 and 2 in
// SolarPanels, so none of these extensions share a number.
void WaterTank(MeshKit& kit) { Architecture::RoofProp(kit, 2, Vec3(0), 3); }
void AirConditioner(MeshKit& kit) { Architecture::RoofProp(kit, 0, Vec3(0), 4); }
void RoofGarden(MeshKit& kit) { Architecture::RoofProp(kit, 4, Vec3(0), 5); }
void RoofPool(MeshKit& kit) { Architecture::RoofProp(kit, 6, Vec3(0), 6); }
void RoofUmbrella(MeshKit& kit) { Architecture::RoofProp(kit, 5, Vec3(0), 7); }

void RoofBillboard(MeshKit& kit) {
    for (const float x : {-2.2f, 2.2f}) kit.Box(Vec3(x - 0.1f, 0, -0.1f), Vec3(x + 0.1f, 1.5f, 0.1f), Palette::kIron);
    kit.Box(Vec3(-3, 1.5f, -0.15f), Vec3(3, 4.0f, 0.15f), Color::Hex(0x7B5BDB), Palette::kTrim);
    kit.Box(Vec3(-2.4f, 2.0f, 0.15f), Vec3(0.4f, 3.5f, 0.22f), Palette::kGold);
}

void Skylight(MeshKit& kit) {
    kit.Box(Vec3(-1.5f, 0, -1.0f), Vec3(1.5f, 0.35f, 1.0f), Palette::kTrim);
    // The panes start 0.15 inside the kerb and meet in a ridge at height 1.0 over z = 0, hence
    // normals that point up as well as out.
    kit.Quad(Vec3(-1.35f, 0.35f, 0.85f), Vec3(1.35f, 0.35f, 0.85f), Vec3(1.35f, 1.0f, 0), Vec3(-1.35f, 1.0f, 0),
             Vec3(0, 1, 1), Palette::kGlassHigh);
    kit.Quad(Vec3(-1.35f, 0.35f, -0.85f), Vec3(1.35f, 0.35f, -0.85f), Vec3(1.35f, 1.0f, 0), Vec3(-1.35f, 1.0f, 0),
             Vec3(0, 1, -1), Palette::kGlassLow);
}

void Balcony(MeshKit& kit) {
    // Hangs on a wall: its back is at z = 0.
    kit.Box(Vec3(-1.6f, -0.2f, 0), Vec3(1.6f, 0, 1.1f), Palette::kTrim);
    // The floor's top is at y = 0, so the origin belongs at floor level on the wall.
    kit.Box(Vec3(-1.6f, 0, 1.0f), Vec3(1.6f, 1.0f, 1.1f), Palette::kIron);
    kit.Box(Vec3(-1.6f, 0, 0), Vec3(-1.5f, 1.0f, 1.1f), Palette::kIron);
    kit.Box(Vec3(1.5f, 0, 0), Vec3(1.6f, 1.0f, 1.1f), Palette::kIron);
    Architecture::Shrub(kit, Vec3(-1.0f, 0, 0.5f), 0.4f, 11);
}

void Mailbox(MeshKit& kit) {
    kit.Rod(Vec3(0), Vec3(0, 0.9f, 0), 0.05f, 4, Palette::kIron);
    kit.Box(Vec3(-0.25f, 0.9f, -0.3f), Vec3(0.25f, 1.3f, 0.3f), Palette::kBlue, Palette::kBlue);
}

// The half sizes of 8.6 and 7.6 leave 0.6 between the frame and the walls of the block.
void Scaffolding(MeshKit& kit) {
    // A frame around a 16 x 14 block, 12 high; scenes scale it to the building.
    const float w = 8.6f, d = 7.6f, h = 12;
    const int levels = 4;
    for (int i = 0; i <= 4; ++i) {
        const float x = -w + 2 * w * static_cast<float>(i) / 4;
        for (const float z : {-d, d}) kit.Rod(Vec3(x, 0, z), Vec3(x, h, z), 0.07f, 4, kScaffold);
    }
    for (int i = 0; i <= 3; ++i) {
        const float z = -d + 2 * d * static_cast<float>(i) / 3;
        for (const float x : {-w, w}) kit.Rod(Vec3(x, 0, z), Vec3(x, h, z), 0.07f, 4, kScaffold);
    }
    for (int level = 1; level <= levels; ++level) {
        // Decks come at 3, 6, 9 and 12. The first band edges the deck, the second is the handrail,
        // its top 1.0 higher.
        const float y = h * static_cast<float>(level) / levels;
        kit.Loft(Vec2(-w, -d), Vec2(w, d), std::array{Vec2(0, y - 0.1f), Vec2(0, y)}, kScaffold);
        kit.Loft(Vec2(-w, -d), Vec2(w, d), std::array{Vec2(0.05f, y + 0.9f), Vec2(0.05f, y + 1.0f)}, kScaffold);
        // Planks on the front and the right.
        kit.Box(Vec3(-w, y - 0.15f, d - 0.1f), Vec3(w, y - 0.05f, d + 0.9f), Palette::kWood);
        kit.Box(Vec3(w - 0.1f, y - 0.15f, -d), Vec3(w + 0.9f, y - 0.05f, d), Palette::kWood);
    }
    // A brace climbs from the foot of one upright to the next: w / 2 = 4.3 is also the spacing of
    // the five uprights along the front.
    for (int i = 0; i < 4; ++i) {
        const float x = -w + 2 * w * static_cast<float>(i) / 4;
        kit.Rod(Vec3(x, 0, d), Vec3(x + w / 2, h / 2, d), 0.05f, 4, Palette::Shade(kScaffold, 0.85f));
    }
    // A safety net on the left and building materials on the ground.
    kit.Quad(Vec3(-w - 0.05f, 0.5f, -d), Vec3(-w - 0.05f, 0.5f, d), Vec3(-w - 0.05f, h, d), Vec3(-w - 0.05f, h, -d),
             Vec3(-1, 0, 0), Color::Hex(0x6FBF73));
    kit.Box(Vec3(w + 1.2f, 0, d - 3), Vec3(w + 2.6f, 0.8f, d - 0.5f), Palette::kWood);
    kit.Box(Vec3(-3, 0, d + 1.2f), Vec3(-1.2f, 0.6f, d + 2.4f), Color::Hex(0xD8D4E4));
}

void CraneMast(MeshKit& kit) {
    kit.Box(Vec3(-1.5f, 0, -1.5f), Vec3(1.5f, 0.8f, 1.5f), Palette::kConcrete);
    const float h = kSlewing.y;
    for (const float x : {-0.7f, 0.7f})
        for (const float z : {-0.7f, 0.7f}) kit.Rod(Vec3(x, 0.8f, z), Vec3(x, h, z), 0.09f, 4, Palette::kGold);
    // Ten bays of 23.2 / 10 = 2.32 fill the mast from the footing to the slewing height. The four
    // braces of a bay wind round it the same way, each rising towards the corner where a neighbour
    // starts.
    for (int i = 0; i < 10; ++i) {
        const float y0 = 0.8f + (h - 0.8f) * static_cast<float>(i) / 10,
                    y1 = 0.8f + (h - 0.8f) * static_cast<float>(i + 1) / 10;
        kit.Rod(Vec3(-0.7f, y0, 0.7f), Vec3(0.7f, y1, 0.7f), 0.05f, 3, Palette::kGold);
        kit.Rod(Vec3(0.7f, y0, -0.7f), Vec3(-0.7f, y1, -0.7f), 0.05f, 3, Palette::kGold);
        kit.Rod(Vec3(0.7f, y0, 0.7f), Vec3(0.7f, y1, -0.7f), 0.05f, 3, Palette::kGold);
        kit.Rod(Vec3(-0.7f, y0, -0.7f), Vec3(-0.7f, y1, 0.7f), 0.05f, 3, Palette::kGold);
    }
}

void CraneJib(MeshKit& kit) {
    // Swings about its own y axis.
    kit.Box(Vec3(-1.0f, 0, -1.0f), Vec3(1.0f, 2.2f, 1.0f), Palette::kGold, Palette::kWhite);
    kit.Box(Vec3(-0.9f, 0.6f, 1.0f), Vec3(0.9f, 1.9f, 1.05f), Palette::kGlassHigh);
    for (const float z : {-0.5f, 0.5f}) {
        kit.Rod(Vec3(-6, 2.2f, z), Vec3(18, 2.2f, z), 0.1f, 4, Palette::kGold);
    }
    kit.Rod(Vec3(-6, 3.2f, 0), Vec3(18, 3.2f, 0), 0.1f, 4, Palette::kGold);
    // Twelve panels of 2 span the chords from -6 to 18. One brace goes up from the front chord to
    // the top one and one down to the rear chord.
    for (int i = 0; i < 12; ++i) {
        const float x0 = -6 + 2 * static_cast<float>(i), x1 = x0 + 2;
        kit.Rod(Vec3(x0, 2.2f, 0.5f), Vec3(x1, 3.2f, 0), 0.05f, 3, Palette::kGold);
        kit.Rod(Vec3(x1, 3.2f, 0), Vec3(x1, 2.2f, -0.5f), 0.05f, 3, Palette::kGold);
    }
    kit.Rod(Vec3(0, 2.2f, 0), Vec3(0, 6.5f, 0), 0.12f, 4, Palette::kGold);
    kit.Rod(Vec3(0, 6.5f, 0), Vec3(16, 3.2f, 0), 0.04f, 3, Palette::kIron);
    kit.Rod(Vec3(0, 6.5f, 0), Vec3(-6, 3.2f, 0), 0.04f, 3, Palette::kIron);
    kit.Box(Vec3(-6.5f, 1.0f, -1.0f), Vec3(-4.5f, 2.2f, 1.0f), Palette::kConcrete);
    kit.Rod(Vec3(12, 2.2f, 0), Vec3(12, -8, 0), 0.03f, 3, Palette::kIron);
    kit.Box(Vec3(11.6f, -8.6f, -0.4f), Vec3(12.4f, -8.0f, 0.4f), Palette::kRed);
}

Model Turbine() {
    Model model;
    // The mast has to be pushed first, because the rotor's parent = 0 is its index. Each mesh is
    // looked up after its own push, so no reference is held while parts grows.
    model.parts.push_back({.name = "Mast"});
    TurbineMast(model.parts[0].mesh);
    model.parts.push_back({.name = "Rotor", .pivot = kHub, .parent = 0});
    TurbineRotor(model.parts[1].mesh);
    return model;
}

Model Crane() {
    Model model;
    model.parts.push_back({.name = "Mast"});
    CraneMast(model.parts[0].mesh);
    model.parts.push_back({.name = "Jib", .pivot = kSlewing, .parent = 0});
    CraneJib(model.parts[1].mesh);
    return model;
}

}  // namespace

// Functions that fill a MeshKit go in as they are, while Turbine and Crane return a whole Model
// and go in as std::function<Model()>. Their parts are registered again as single meshes from the
// same functions, so both forms stay alike.
void SupplyMaker::AddTo(Catalogue& catalogue) {
    catalogue.Add("supply/WaterTower", WaterTower);
    catalogue.Add("supply/WaterPump", WaterPump);
    catalogue.Add("supply/WindTurbine", std::function<Model()>(Turbine));
    catalogue.Add("supply/WindTurbine_Mast", TurbineMast);
    catalogue.Add("supply/WindTurbine_Rotor", TurbineRotor);
    catalogue.Add("supply/SolarField", SolarField);
    catalogue.Add("supply/PowerStation", PowerStation);
    catalogue.Add("supply/RecyclingCenter", RecyclingCenter);
    catalogue.Add("supply/TrashContainer", TrashContainer);

    catalogue.Add("extensions/Antenna", Antenna);
    catalogue.Add("extensions/Solar_Panels", SolarPanels);
    catalogue.Add("extensions/Helipad", Helipad);
    catalogue.Add("extensions/Water_Tank", WaterTank);
    catalogue.Add("extensions/Air_Conditioner", AirConditioner);
    catalogue.Add("extensions/Roofgarden", RoofGarden);
    catalogue.Add("extensions/Pool", RoofPool);
    catalogue.Add("extensions/Umbrella", RoofUmbrella);
    catalogue.Add("extensions/Billboard", RoofBillboard);
    catalogue.Add("extensions/Skylight", Skylight);
    catalogue.Add("extensions/Balcon", Balcony);
    catalogue.Add("extensions/Mailbox", Mailbox);

    catalogue.Add("construction/Scaffolding", Scaffolding);
    catalogue.Add("construction/Crane", std::function<Model()>(Crane));
    catalogue.Add("construction/Crane_Mast", CraneMast);
    catalogue.Add("construction/Crane_Jib", CraneJib);
}

}  // namespace mw::models
