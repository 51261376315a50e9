#include "StreetQuestMaker.h"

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
}

}  // namespace mw::models
