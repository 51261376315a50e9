#include "GroundMaker.h"

#include <array>
#include <cmath>

#include "Catalogue.h"
#include "Palette.h"

namespace mw::models {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kRoad = 10;     // road width, kerb to kerb
constexpr float kPavement = 3;  // pavement width
constexpr float kPiece = 10;    // length of a straight piece
const Color kMark = Color::Hex(0xF4F1FA);

void Flat(MeshKit& kit, Vec2 min, Vec2 max, float y, const Color& color) {
    kit.Quad(Vec3(min.x, y, min.y), Vec3(max.x, y, min.y), Vec3(max.x, y, max.y), Vec3(min.x, y, max.y), kUp, color);
}

/// A round pale kerb along z at `x`, from z0 to z1.
void Kerb(MeshKit& kit, float x, float z0, float z1) {
    kit.With(glm::translate(Mat4(1), Vec3(x, 0.0f, 0)),
             [&] { kit.Rod(Vec3(0, 0.12f, z0), Vec3(0, 0.12f, z1), 0.16f, 6, Palette::kTrim); });
}

/// A straight road along z, centred on x = 0, kerb to kerb.
void RoadStraight(MeshKit& kit, bool crossing) {
    const float h = kRoad / 2, l = kPiece / 2;
    Flat(kit, Vec2(-h, -l), Vec2(h, l), 0.02f, Palette::kRoad);
    if (crossing) {
        for (int i = 0; i < 6; ++i) {
            const float x = -h + 0.8f + static_cast<float>(i) * 1.5f;
            Flat(kit, Vec2(x, -1.5f), Vec2(x + 0.8f, 1.5f), 0.03f, kMark);
        }
    } else {
        for (const float z : {-l + 1.0f, 1.0f}) Flat(kit, Vec2(-0.12f, z), Vec2(0.12f, z + 3.0f), 0.03f, kMark);
    }
    Kerb(kit, -h, -l, l);
    Kerb(kit, h, -l, l);
}

void RoadJunction(MeshKit& kit) {
    const float h = kRoad / 2;
    Flat(kit, Vec2(-h, -h), Vec2(h, h), 0.02f, Palette::kRoad);
    // Stop lines at each mouth.
    Flat(kit, Vec2(0, h - 0.5f), Vec2(h - 0.4f, h - 0.2f), 0.03f, kMark);
    Flat(kit, Vec2(-h + 0.4f, -h + 0.2f), Vec2(0, -h + 0.5f), 0.03f, kMark);
    Flat(kit, Vec2(h - 0.5f, -h + 0.4f), Vec2(h - 0.2f, 0), 0.03f, kMark);
    Flat(kit, Vec2(-h + 0.2f, 0), Vec2(-h + 0.5f, h - 0.4f), 0.03f, kMark);
}

void Pavement(MeshKit& kit) {
    const float h = kPavement / 2, l = kPiece / 2;
    kit.Box(Vec3(-h, 0, -l), Vec3(h, 0.15f, l), Palette::Shade(Palette::kPavement, 0.9f), Palette::kPavement);
    for (int i = 1; i < 4; ++i) {
        const float z = -l + static_cast<float>(i) * 2.5f;
        Flat(kit, Vec2(-h, z - 0.04f), Vec2(h, z + 0.04f), 0.155f, Palette::Shade(Palette::kPavement, 0.93f));
    }
}

void PavementCorner(MeshKit& kit) {
    kit.Box(Vec3(-kPavement / 2, 0, -kPavement / 2), Vec3(kPavement / 2, 0.15f, kPavement / 2),
            Palette::Shade(Palette::kPavement, 0.9f), Palette::kPavement);
}

void Lawn(MeshKit& kit) {
    // A plot of 22 m with mown stripes, raised a little over the grass.
    const float h = 11;
    kit.Box(Vec3(-h, 0, -h), Vec3(h, 0.1f, h), Palette::kHedge, Palette::kPlot);
    for (int i = 0; i < 11; i += 2) {
        const float x = -h + static_cast<float>(i) * 2;
        Flat(kit, Vec2(x, -h), Vec2(x + 2, h), 0.11f, Mix(Palette::kPlot, Palette::kGrass, 0.35f));
    }
}

void Hedge(MeshKit& kit) {
    kit.Box(Vec3(-3, 0, -0.5f), Vec3(3, 1.1f, 0.5f), Palette::Shade(Palette::kHedge, 0.9f), Palette::kHedge);
    for (int i = 0; i < 4; ++i)
        kit.Box(Vec3(-3 + i * 1.5f + 0.1f, 1.1f, -0.4f), Vec3(-3 + i * 1.5f + 1.4f, 1.3f, 0.4f),
                Mix(Palette::kHedge, Palette::kLeaves, 0.4f));
}

void Fence(MeshKit& kit) {
    for (int i = 0; i <= 6; ++i) {
        const float x = -3 + static_cast<float>(i);
        kit.Box(Vec3(x - 0.06f, 0, -0.06f), Vec3(x + 0.06f, 1.0f, 0.06f), Palette::kTrim);
        kit.Triangle(Vec3(x - 0.06f, 1.0f, 0.06f), Vec3(x + 0.06f, 1.0f, 0.06f), Vec3(x, 1.12f, 0.06f), Vec3(0, 0, 1),
                     Palette::kTrim);
    }
    kit.Box(Vec3(-3, 0.35f, -0.03f), Vec3(3, 0.45f, 0.03f), Palette::kTrim);
    kit.Box(Vec3(-3, 0.75f, -0.03f), Vec3(3, 0.85f, 0.03f), Palette::kTrim);
}

/// Sixty metres of shore along x, the land at -z and the sea towards +z, in wavy bands.
void Shore(MeshKit& kit) {
    const struct {
        float from, to, y;
        Color color;
    } bands[] = {{-4, 6, 0.06f, Palette::kSand},
                 {6, 9, 0.04f, Palette::kWetSand},
                 {9, 10.2f, 0.02f, Palette::kFoam},
                 {10.2f, 18, 0.0f, Palette::kShallow},
                 {18, 40, -0.02f, Palette::kDeep}};
    const int steps = 12;
    for (const auto& band : bands) {
        for (int i = 0; i < steps; ++i) {
            const float x0 = -30 + 60 * static_cast<float>(i) / steps,
                        x1 = -30 + 60 * static_cast<float>(i + 1) / steps;
            const auto wave = [&](float x, float z) { return z + 0.9f * std::sin(x * 2 * kPi / 20 + z * 0.3f); };
            const std::array corners{Vec3(x0, band.y, wave(x0, band.from)), Vec3(x1, band.y, wave(x1, band.from)),
                                     Vec3(x1, band.y, wave(x1, band.to)), Vec3(x0, band.y, wave(x0, band.to))};
            const Color deep = Palette::kDeep;
            const std::array colors{band.color, band.color, band.to > 30 ? deep : band.color,
                                    band.to > 30 ? deep : band.color};
            const std::array shallow{Mix(Palette::kShallow, deep, 0.15f), Mix(Palette::kShallow, deep, 0.15f), deep,
                                     deep};
            kit.Polygon(corners, kUp, band.to > 30 ? std::span<const Color>(shallow) : std::span<const Color>(colors));
        }
    }
}

void Water(MeshKit& kit) {
    const std::array corners{Vec3(-20, 0, -20), Vec3(20, 0, -20), Vec3(20, 0, 20), Vec3(-20, 0, 20)};
    kit.Polygon(corners, kUp, Palette::kDeep);
}

/// Two tram tracks along z, laid into the road in its two lanes: grooved rails flush with the asphalt.
void TramTrack(MeshKit& kit) {
    const float l = kPiece / 2;
    const Color bed = Mix(Palette::kRoad, Palette::kConcrete, 0.55f);
    const Color groove = Palette::Shade(Palette::kRoad, 0.6f);
    const Color steel = Color::Hex(0xE4E6EE);
    for (const float lane : {-2.4f, 2.4f}) {
        Flat(kit, Vec2(lane - 1.2f, -l), Vec2(lane + 1.2f, l), 0.024f, bed);
        for (const float rail : {-0.72f, 0.72f}) {
            Flat(kit, Vec2(lane + rail - 0.16f, -l), Vec2(lane + rail + 0.16f, l), 0.028f, groove);
            Flat(kit, Vec2(lane + rail - 0.06f, -l), Vec2(lane + rail + 0.06f, l), 0.032f, steel);
        }
    }
}

/// A tram stop for the pavement: a shelter facing +z with a bench, a timetable post and a raised kerb strip.
void TramStop(MeshKit& kit) {
    const Color roof = Palette::kRoofs[2];
    kit.Box(Vec3(-6, 0, -1.4f), Vec3(6, 0.3f, 1.4f), Palette::Shade(Palette::kConcrete, 0.9f), Palette::kConcrete);
    Flat(kit, Vec2(-6, 1.1f), Vec2(6, 1.35f), 0.305f, Palette::kGold);
    for (const float x : {-3.4f, 3.4f})
        kit.Box(Vec3(x - 0.1f, 0.3f, -1.1f), Vec3(x + 0.1f, 3.2f, -0.9f), Palette::kIron);
    kit.Quad(Vec3(-3.3f, 0.6f, -1.0f), Vec3(3.3f, 0.6f, -1.0f), Vec3(3.3f, 2.9f, -1.0f), Vec3(-3.3f, 2.9f, -1.0f),
             Vec3(0, 0, 1), Mix(Palette::kGlassHigh, Palette::kWhite, 0.3f));
    kit.Box(Vec3(-3.8f, 3.2f, -1.4f), Vec3(3.8f, 3.45f, 0.9f), Palette::Shade(roof, 0.8f), roof);
    kit.Box(Vec3(-2.2f, 0.3f, -0.9f), Vec3(2.2f, 0.75f, -0.4f), Palette::kWood);
    kit.Rod(Vec3(5, 0.3f, 0.2f), Vec3(5, 3.3f, 0.2f), 0.07f, 6, Palette::kIron);
    kit.Box(Vec3(4.55f, 2.5f, 0.15f), Vec3(5.45f, 3.4f, 0.25f), Palette::kGold, Palette::kGold);
    kit.Box(Vec3(4.7f, 2.65f, 0.25f), Vec3(5.3f, 3.25f, 0.27f), Palette::kInk);
}

/// Ten metres of railway along z: a ballast bed, sleepers and two rails.
void RailTrack(MeshKit& kit) {
    const float l = kPiece / 2;
    const Color ballast = Color::Hex(0xA59FB3);
    kit.Box(Vec3(-1.9f, 0, -l), Vec3(1.9f, 0.22f, l), Palette::Shade(ballast, 0.85f), ballast);
    for (int i = 0; i < 8; ++i) {
        const float z = -l + 0.625f + static_cast<float>(i) * 1.25f;
        kit.Box(Vec3(-1.3f, 0.22f, z - 0.16f), Vec3(1.3f, 0.3f, z + 0.16f), Palette::kWood);
    }
    for (const float x : {-0.72f, 0.72f})
        kit.Box(Vec3(x - 0.06f, 0.3f, -l), Vec3(x + 0.06f, 0.44f, l), Color::Hex(0x8A8FA6), Color::Hex(0xD9DCE6));
}

/// Twenty metres of platform along z, its edge towards +x: a raised deck with a yellow line, a canopy and benches.
void Platform(MeshKit& kit) {
    const float l = 10;
    kit.Box(Vec3(-3, 0, -l), Vec3(3, 1.0f, l), Palette::Shade(Palette::kConcrete, 0.85f), Palette::kPavement);
    Flat(kit, Vec2(2.4f, -l), Vec2(2.75f, l), 1.005f, Palette::kGold);
    for (const float z : {-6.f, 0.f, 6.f}) kit.Rod(Vec3(-1.2f, 1, z), Vec3(-1.2f, 4.2f, z), 0.1f, 6, Palette::kIron);
    kit.Box(Vec3(-3, 4.2f, -8), Vec3(1.4f, 4.5f, 8), Palette::Shade(Palette::kRoofs[3], 0.8f), Palette::kRoofs[3]);
    for (const float z : {-3.f, 3.f}) kit.Box(Vec3(-2.4f, 1, z - 1), Vec3(-1.9f, 1.45f, z + 1), Palette::kWood);
    kit.Box(Vec3(-0.1f, 3.0f, -0.6f), Vec3(0.1f, 3.6f, 0.6f), Palette::kInk, Palette::kInk);
}

/// A road bridge along z over forty metres of water: a deck on a flat arch, with parapets and lamps.
void Bridge(MeshKit& kit) {
    const float h = kRoad / 2, l = 20;
    const Color stone = Color::Hex(0xE9D7BC);
    const int steps = 8;
    for (int i = 0; i < steps; ++i) {
        const float z0 = -l + 2 * l * static_cast<float>(i) / steps,
                    z1 = -l + 2 * l * static_cast<float>(i + 1) / steps;
        const auto rise = [&](float z) { return 0.9f * (1 - (z / l) * (z / l)); };
        const std::array deck{Vec3(-h, 0.1f + rise(z0), z0), Vec3(h, 0.1f + rise(z0), z0), Vec3(h, 0.1f + rise(z1), z1),
                              Vec3(-h, 0.1f + rise(z1), z1)};
        kit.Polygon(deck, kUp, Palette::kRoad);
        for (const float side : {-1.f, 1.f}) {
            const float x = side * (h + 0.5f);
            const std::array wall{Vec3(x, -1.6f, z0), Vec3(x, -1.6f, z1), Vec3(x, 1.2f + rise(z1), z1),
                                  Vec3(x, 1.2f + rise(z0), z0)};
            kit.Polygon(wall, Vec3(side, 0, 0), stone);
            const std::array top{Vec3(x - 0.5f, 1.2f + rise(z0), z0), Vec3(x + 0.5f, 1.2f + rise(z0), z0),
                                 Vec3(x + 0.5f, 1.2f + rise(z1), z1), Vec3(x - 0.5f, 1.2f + rise(z1), z1)};
            kit.Polygon(top, kUp, Palette::kTrim);
            const std::array inner{Vec3(side * h, 0.1f + rise(z0), z0), Vec3(side * h, 0.1f + rise(z1), z1),
                                   Vec3(side * h, 1.2f + rise(z1), z1), Vec3(side * h, 1.2f + rise(z0), z0)};
            kit.Polygon(inner, Vec3(-side, 0, 0), Palette::Shade(stone, 0.9f));
        }
    }
    for (const float z : {-l + 1, l - 1})
        for (const float x : {-h - 0.5f, h + 0.5f})
            kit.Box(Vec3(x - 0.6f, -1.6f, z - 0.6f), Vec3(x + 0.6f, 1.7f, z + 0.6f), stone);
    for (const float x : {-h - 0.5f, h + 0.5f}) {
        kit.Rod(Vec3(x, 2.1f, 0), Vec3(x, 4.6f, 0), 0.08f, 6, Palette::kIron);
        kit.Icosphere(Vec3(x, 4.8f, 0), Vec3(0.3f), Color::Hex(0xFFF3B0), 0, 0, false);
    }
}

/// Ten metres of quay along x, the water at +z: a stone wall into the water, a paved top and a bollard.
void Quay(MeshKit& kit) {
    const float l = kPiece / 2;
    const Color stone = Color::Hex(0xD9C7AE);
    kit.Box(Vec3(-l, -2.0f, -2), Vec3(l, 0.3f, 0), Palette::Shade(stone, 0.8f), Palette::kPavement);
    Flat(kit, Vec2(-l, -0.35f), Vec2(l, -0.1f), 0.305f, Palette::kTrim);
    kit.Cylinder(Vec3(2, 0.3f, -0.8f), 0.22f, 0.5f, 6, Palette::kIron, Palette::kIron, 0.3f);
}

/// A wooden jetty along z, thirty metres out from its origin towards +z, on posts.
void Pier(MeshKit& kit) {
    kit.Box(Vec3(-2, 0.5f, 0), Vec3(2, 0.8f, 30), Palette::Shade(Palette::kWood, 0.8f), Palette::kWood);
    for (int i = 1; i < 6; ++i)
        Flat(kit, Vec2(-2, static_cast<float>(i) * 5 - 0.05f), Vec2(2, static_cast<float>(i) * 5 + 0.05f), 0.805f,
             Palette::Shade(Palette::kWood, 0.85f));
    for (const float z : {5.f, 15.f, 25.f})
        for (const float x : {-2.1f, 2.1f})
            kit.Cylinder(Vec3(x, -1.5f, z), 0.2f, 2.6f, 6, Palette::Shade(Palette::kWood, 0.7f), Palette::kWood);
}

/// Ten metres of a planted median along z, six wide: a kerbed lawn with a low hedge.
void Median(MeshKit& kit) {
    const float l = kPiece / 2;
    kit.Box(Vec3(-3, 0, -l), Vec3(3, 0.2f, l), Palette::kTrim, Palette::kPlot);
    kit.Box(Vec3(-0.6f, 0.2f, -l + 0.6f), Vec3(0.6f, 0.9f, l - 0.6f), Palette::Shade(Palette::kHedge, 0.9f),
            Palette::kHedge);
}

/// A square of ten metres of paving, laid in a pattern, for squares and streets closed to cars.
void Paving(MeshKit& kit) {
    const float h = kPiece / 2;
    kit.Box(Vec3(-h, 0, -h), Vec3(h, 0.12f, h), Palette::Shade(Palette::kPavement, 0.9f), Palette::kPavement);
    const Color inlay = Mix(Palette::kPavement, Palette::kWood, 0.25f);
    Flat(kit, Vec2(-h, -0.3f), Vec2(h, 0.3f), 0.125f, inlay);
    Flat(kit, Vec2(-0.3f, -h), Vec2(0.3f, h), 0.125f, inlay);
}

/// A stretch of river along z, ten metres long and forty wide between its banks: shallows at the quays, then
/// deeper water, then the channel. The bands lie side by side in one plane, never over one another, and that plane
/// sits well clear of the land under it, so that no band flickers through another from the height of the map.
void River(MeshKit& kit) {
    constexpr float kSurface = -0.1f;
    const float l = kPiece / 2;
    const Color deeper = Mix(Palette::kShallow, Palette::kDeep, 0.5f);
    const Color channel = Mix(Palette::kShallow, Palette::kDeep, 0.7f);
    const struct {
        float from, to;
        Color color;
    } bands[] = {{-20, -16, Palette::kShallow},
                 {-16, -6, deeper},
                 {-6, 6, channel},
                 {6, 16, deeper},
                 {16, 20, Palette::kShallow}};
    for (const auto& band : bands) Flat(kit, Vec2(band.from, -l), Vec2(band.to, l), kSurface, band.color);
}

}  // namespace

void GroundMaker::AddTo(Catalogue& catalogue) {
    catalogue.Add("ground/Road", [](MeshKit& kit) { RoadStraight(kit, false); });
    catalogue.Add("ground/Road_Crossing", [](MeshKit& kit) { RoadStraight(kit, true); });
    catalogue.Add("ground/Road_Junction", RoadJunction);
    catalogue.Add("ground/Pavement", Pavement);
    catalogue.Add("ground/Pavement_Corner", PavementCorner);
    catalogue.Add("ground/Lawn", Lawn);
    catalogue.Add("ground/Hedge", Hedge);
    catalogue.Add("ground/Fence", Fence);
    catalogue.Add("ground/Shore", Shore);
    catalogue.Add("ground/Water", Water);
    catalogue.Add("ground/Tram_Track", TramTrack);
    catalogue.Add("ground/Tram_Stop", TramStop);
    catalogue.Add("ground/Rail_Track", RailTrack);
    catalogue.Add("ground/Platform", Platform);
    catalogue.Add("ground/Bridge", Bridge);
    catalogue.Add("ground/Quay", Quay);
    catalogue.Add("ground/Pier", Pier);
    catalogue.Add("ground/Median", Median);
    catalogue.Add("ground/Paving", Paving);
    catalogue.Add("ground/River", River);
}

}  // namespace mw::models
