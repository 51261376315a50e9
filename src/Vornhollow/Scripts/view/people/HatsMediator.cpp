/*
 * Awake joins the fixed hat table with the scene's templates by name and gives the people model
 * the resulting list. Starting and stopping the view only switches the content.
 */
#include "Vornhollow/Scripts/view/people/HatsMediator.h"

#include <array>
#include <string_view>

#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/vo/HatPresentationData.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(HatsMediator);

namespace {

struct HatPlacement {
    // Must equal the name of the template's object, since Awake finds the template by it.
    std::string_view name;
    float yPos;
    float scale;
};

// In the order the hats are offered.
constexpr std::array<HatPlacement, 11> kHats{{
    {"m_CactusHat01", 0.2f, 0.25f},
    {"m_Bunnyears01", 0.16f, 0.14f},
    {"m_SailorHat01", 0.17f, 0.16f},
    {"m_SharkHat01", 0.16f, 0.17f},
    {"m_ToyWinderHat01", 0.16f, 0.16f},
    {"m_UmbrellaHat01", 0.16f, 0.15f},
    {"m_UnicornHat01", 0.16f, 0.14f},
    {"m_VikingHelmet01", 0.16f, 0.16f},
    {"m_PirateHat01", 0.16f, 0.14f},
    {"m_Paperbag01", 0.16f, 0.19f},
    {"m_TinfoilHat01", 0.16f, 0.16f},
}};

}  // namespace

void HatsMediator::Awake() {
    DefaultMediator::Awake();
    std::vector<HatPresentationData> hats;
    for (const HatPlacement& placement : kHats) {
        const mw::Ref<mw::GameObject>* found = nullptr;
        for (const auto& hat : hatTemplates)
            if (const auto* alive = hat.TryGet(); alive && alive->name() == placement.name) {
                // The first living template of that name wins, and the pointer stays valid because
                // hatTemplates doesn't change during the search.
                found = &hat;
                break;
            }
        if (!found) {
            // A missing template costs only its own hat: the later ones move up a place, so one
            // miss leaves the model ten hats.
            mw::Log::Error("HatsMediator no hat template {}", placement.name);
            continue;
        }
        hats.push_back({std::string(placement.name), placement.yPos, placement.scale, *found});
    }
    PeopleProxy::instance().SetHatData(std::move(hats));
}

void HatsMediator::OnStartUpMediator(bool start) {
    if (auto* shown = content.TryGet()) shown->SetActive(start);
}

}  // namespace Vornhollow
