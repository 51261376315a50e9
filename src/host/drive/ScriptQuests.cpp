// The quest player's hands: the taps and presses of a script, lent to the playthrough and the monkey so that they
// play the running quest as a player does.

#include <fmt/format.h>

#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/vo/PeopleData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Probe.h"
#include "host/drive/QuestPlayer.h"
#include "host/drive/ScriptPlayer.h"

namespace mw {

QuestPlayer::Hands ScriptPlayer::QuestHands() {
    return {.tap =
                [this](const std::string& path) {
                    const auto all = Probe::worldTargets();
                    for (std::size_t i = 0; i < all.size(); ++i) {
                        const std::string& target = all[i].path;
                        if (target != path && !target.starts_with(path + "/")) continue;
                        try {
                            PressAt(Reveal({.text = path}, target, Probe::Occurrence(all, i)));
                            return true;
                        } catch (const ScriptStepFailed&) {
                        }
                    }
                    return false;
                },
            .tapPerson =
                [this](const std::function<bool(int)>& wanted) {
                    for (const auto& person : Vornhollow::PeopleProxy::instance().peopleData) {
                        GameObject* figure = person->presTransform.TryGet();
                        if (!figure || !figure->activeInHierarchy() || !wanted(person->peopleUid())) continue;
                        if (const auto place = RevealFigure(*figure)) {
                            PressAt(*place);
                            return true;
                        }
                    }
                    return false;
                },
            .press = [this](std::string_view name) { return PressNamed(name); },
            .frames = [this](int count) { Frames(count); }};
}

}  // namespace mw
