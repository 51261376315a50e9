#include "QuestPropMaker.h"

#include <cmath>

#include "Catalogue.h"
#include "MeshKit.h"
#include "Palette.h"

namespace mw::models {

namespace {

constexpr float kTornadoHeight = 20;

// A funnel of leaning cone rings, narrow at the ground and wide under the sky, each a shade lighter and a little off
// the axis, so that it reads as a twisting column even standing still, with loose dust swirling at its foot.
void Tornado(MeshKit& kit) {
    constexpr int kRings = 8;
    const Color dark = Color::Hex(0x6F6C86);
    const Color light = Color::Hex(0xC9C6DA);
    const float step = kTornadoHeight / kRings;
    for (int i = 0; i < kRings; ++i) {
        const float t = static_cast<float>(i) / (kRings - 1);
        const Color shade{dark.r + (light.r - dark.r) * t, dark.g + (light.g - dark.g) * t,
                          dark.b + (light.b - dark.b) * t, 1};
        const float bottom = 0.6f + 4.2f * std::pow(t, 1.4f);
        const float top = 0.6f + 4.2f * std::pow(static_cast<float>(i + 1) / (kRings - 1), 1.4f);
        const float sway = 0.5f * std::sin(t * 5.0f);
        kit.Cylinder({sway, static_cast<float>(i) * step, 0.4f * std::cos(t * 4.0f)}, bottom, step * 1.05f, 12, shade,
                     shade, std::min(top, 5.2f));
    }
    // The dust ring at its foot and a few stones it carries round.
    kit.Torus({0, 0.5f, 0}, 2.4f, 0.5f, 14, 6, Color::Hex(0xB9A98A), Color::Hex(0xD7C9A8));
    for (int i = 0; i < 5; ++i) {
        const float a = static_cast<float>(i) * 1.2566f;
        const float y = 3.0f + static_cast<float>(i) * 3.2f;
        const float r = 2.2f + static_cast<float>(i) * 0.6f;
        kit.Icosphere({std::cos(a) * r, y, std::sin(a) * r}, Vec3(0.35f), Palette::kWood, 0.3f,
                      static_cast<std::uint64_t>(i) + 1, false);
    }
}

// A broken patch of a flat roof, its origin on the roof: a charred hole with splintered beams across it and loose
// tiles beside it. About 6 m across, so that it shows from the city's zoom.
void RoofDamage(MeshKit& kit) {
    const Color char_ = Color::Hex(0x3A3444);
    const Color burnt = Color::Hex(0x6B4A3A);
    kit.Box({-2.6f, 0, -2.0f}, {2.6f, 0.08f, 2.0f}, char_);
    kit.Box({-1.6f, 0.02f, -1.2f}, {1.4f, 0.1f, 1.3f}, Color::Hex(0x1E1A26));
    kit.Rod({-2.4f, 0.2f, -0.8f}, {2.2f, 0.5f, 0.2f}, 0.18f, 5, Palette::kWood);
    kit.Rod({-1.8f, 0.25f, 1.4f}, {1.9f, 0.15f, -1.5f}, 0.16f, 5, burnt);
    kit.Rod({0.4f, 0.1f, -1.9f}, {0.9f, 0.7f, 1.8f}, 0.14f, 5, Palette::kWood);
    for (int i = 0; i < 6; ++i) {
        const float x = -2.2f + static_cast<float>(i) * 0.9f;
        const float z = (i % 2 == 0) ? 2.3f : -2.4f;
        kit.Box({x, 0, z - 0.25f}, {x + 0.6f, 0.12f + 0.04f * static_cast<float>(i % 3), z + 0.25f},
                Palette::kRoofs[static_cast<std::size_t>(i) % Palette::kRoofs.size()]);
    }
}

}  // namespace

void QuestPropMaker::AddTo(Catalogue& catalogue) {
    catalogue.Add("quest/Tornado", Tornado);
    catalogue.Add("quest/RoofDamage", RoofDamage);
}

}  // namespace mw::models
