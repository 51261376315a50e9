// The people walking in the city as a script reaches them: a tap on the figure of one of a type, as a player taps
// someone in the street.

#include <fmt/format.h>

#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/GameObject.h"
#include "host/drive/ScriptPlayer.h"

namespace mw {

void ScriptPlayer::TapPerson(const ScriptStep& step) {
    RequireRunning("tap-person");
    std::vector<GameObject*> figures;
    for (const auto& person : Vornhollow::PeopleProxy::instance().peopleData) {
        auto* figure = person->presTransform.TryGet();
        if (!figure || !figure->activeInHierarchy()) continue;
        const bool fits = step.text == "any" || (step.text == "hat-offer" && person->hatOffer) ||
                          EnumName(person->peopleType) == step.text;
        if (fits) figures.push_back(figure);
    }
    if (figures.empty()) throw ScriptStepFailed(fmt::format("no {} person walks the streets", step.text));
    // The first that the camera can bring into view, as a player would pick someone within reach.
    for (GameObject* figure : figures)
        if (const auto place = RevealFigure(*figure)) return PressAt(*place);
    throw ScriptStepFailed(
        fmt::format("none of the {} {} people can be brought clear of the interface", figures.size(), step.text));
}

}  // namespace mw
