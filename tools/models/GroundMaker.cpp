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
}

}  // namespace mw::models
