/*
 * Builds a small axe from one rod and two boxes, and registers the build function in the catalogue
 * under props/quest_axe.
 */
#include "RunnerPropMaker.h"

#include "Catalogue.h"
#include "Palette.h"

namespace mw::models {

namespace {

void Axe(MeshKit& kit) {
    constexpr float kHandle = 0.7f;
    kit.Rod(Vec3(0, -0.1f, 0), Vec3(0, kHandle, 0), 0.025f, 6, Color::Hex(0x9A6B3F));
    kit.Box(Vec3(-0.02f, kHandle - 0.16f, -0.05f), Vec3(0.02f, kHandle, 0.05f), Color::Hex(0x6F7A86));
    // The blade starts at z 0.05, where the head's box ends.
    kit.Box(Vec3(-0.015f, kHandle - 0.2f, 0.05f), Vec3(0.015f, kHandle + 0.04f, 0.2f), Color::Hex(0xC9D2DA));
}

}  // namespace

void RunnerPropMaker::AddTo(Catalogue& catalogue) { catalogue.Add("props/quest_axe", Axe); }

}  // namespace mw::models
