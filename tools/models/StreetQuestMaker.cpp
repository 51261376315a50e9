#include "StreetQuestMaker.h"

#include <cmath>
#include <cstdint>

#include "Catalogue.h"
#include "Palette.h"

namespace mw::models {

namespace {

const Color kContainerGreen = Color::Hex(0x2E9E5B);

// A shirt, trousers folded on it and a sock on top: a bundle a figure can spin and shrink away.
void Clothes(MeshKit& kit) {
    const Color shirt = Color::Hex(0xF2734E), trousers = Palette::kBlue, sock = Color::Hex(0xF6D94C);
    kit.Box(Vec3(-0.6f, 0, -0.45f), Vec3(0.6f, 0.18f, 0.45f), shirt, Palette::Shade(shirt, 0.85f));
    kit.Box(Vec3(-0.85f, 0.05f, -0.2f), Vec3(-0.6f, 0.15f, 0.2f), shirt);
    kit.Box(Vec3(0.6f, 0.05f, -0.2f), Vec3(0.85f, 0.15f, 0.2f), shirt);
    kit.Box(Vec3(-0.45f, 0.18f, -0.35f), Vec3(0.45f, 0.34f, 0.35f), trousers, Palette::Shade(trousers, 0.85f));
    kit.Box(Vec3(-0.15f, 0.34f, -0.3f), Vec3(0.15f, 0.44f, 0.25f), sock);
}

// Bolts of electricity in a ring round a white-hot core, two metres across.
void SparkRing(MeshKit& kit) {
    const Color bolt = Color::Hex(0xFFE14D), hot = Color::Hex(0xFFFBE0);
    kit.Icosphere(Vec3(0), Vec3(0.18f), hot);
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 0.785f, lift = i % 2 == 0 ? 0.25f : -0.2f;
        const Vec3 out(std::cos(a), 0, std::sin(a)), side(-std::sin(a), 0, std::cos(a));
        // Each bolt zig-zags outward in three strokes.
        const Vec3 p0 = out * 0.15f, p1 = out * 0.3f + side * 0.08f + Vec3(0, lift * 0.5f, 0),
                   p2 = out * 0.42f - side * 0.08f + Vec3(0, lift * 0.7f, 0), p3 = out * 0.6f + Vec3(0, lift, 0);
        kit.Rod(p0, p1, 0.03f, 4, bolt);
        kit.Rod(p1, p2, 0.03f, 4, bolt);
        kit.Rod(p2, p3, 0.025f, 4, bolt);
    }
}

void Sparks(MeshKit& kit) {
    kit.With(glm::scale(Mat4(1), Vec3(2)), [&] { SparkRing(kit); });
}

// A spout of water rising from the hydrant's mouth and falling round it in drops.
void WaterSpout(MeshKit& kit) {
    const Color water = Color::Hex(0x7FD3F7), foam = Color::Hex(0xE4F7FF);
    kit.Cylinder(Vec3(0), 0.06f, 0.7f, 8, water, foam, 0.04f);
    kit.Icosphere(Vec3(0, 0.72f, 0), Vec3(0.12f, 0.08f, 0.12f), foam);
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * 1.047f;
        const Vec3 out(std::cos(a), 0, std::sin(a));
        kit.Icosphere(out * 0.22f + Vec3(0, 0.55f, 0), Vec3(0.05f), water);
        kit.Icosphere(out * 0.34f + Vec3(0, 0.3f, 0), Vec3(0.045f), water);
        kit.Icosphere(out * 0.4f + Vec3(0, 0.05f, 0), Vec3(0.06f, 0.02f, 0.06f), foam);
    }
}

// Green clouds of stink curling up in a column, and a fly or two.
void StinkColumn(MeshKit& kit) {
    const Color stink = Color::Hex(0x9CCB3B), pale = Color::Hex(0xC9E27A);
    for (int i = 0; i < 5; ++i) {
        const float a = static_cast<float>(i) * 2.4f, y = static_cast<float>(i) * 0.22f;
        kit.Icosphere(Vec3(std::cos(a) * 0.15f, y, std::sin(a) * 0.15f), Vec3(0.16f - y * 0.08f),
                      i % 2 == 0 ? stink : pale, 0.2f, static_cast<std::uint64_t>(i));
    }
    for (const Vec3& fly : {Vec3(0.35f, 0.6f, 0.1f), Vec3(-0.3f, 0.85f, -0.2f)})
        kit.Icosphere(fly, Vec3(0.03f), Palette::kIron);
}

// Twice the size, so that it stands out over the container at a city's distance.
void Stink(MeshKit& kit) {
    kit.With(glm::scale(Mat4(1), Vec3(2)), [&] { StinkColumn(kit); });
}

}  // namespace

void StreetQuestMaker::TrashBody(MeshKit& kit) {
    kit.Box(Vec3(-0.9f, 0.15f, -0.6f), Vec3(0.9f, LID_HEIGHT, 0.6f), kContainerGreen, kContainerGreen);
    for (const float x : {-0.7f, 0.7f})
        for (const float z : {-0.45f, 0.45f})
            kit.Box(Vec3(x - 0.1f, 0, z - 0.1f), Vec3(x + 0.1f, 0.15f, z + 0.1f), Palette::kIron);
}

void StreetQuestMaker::TrashLid(MeshKit& kit) {
    kit.Box(Vec3(-0.95f, 0, 0), Vec3(0.95f, 0.15f, -2 * LID_BACK), Palette::kIron);
    // A handle at the front, to lift it by.
    kit.Box(Vec3(-0.3f, 0.05f, -2 * LID_BACK), Vec3(0.3f, 0.12f, -2 * LID_BACK + 0.08f), Palette::kIron);
}

void StreetQuestMaker::AddTo(Catalogue& catalogue) {
    catalogue.Add("supply/TrashContainer_Body", TrashBody);
    catalogue.Add("supply/TrashContainer_Lid", TrashLid);
    catalogue.Add("quests/Clothes", Clothes);
    catalogue.Add("quests/Sparks", Sparks);
    catalogue.Add("quests/WaterSpout", WaterSpout);
    catalogue.Add("quests/Stink", Stink);
}

}  // namespace mw::models
