// The quest player's hands: the taps and presses of a script, lent to the playthrough and the monkey so that they
// play the running quest as a player does, and the step that taps the running quest's next thing to find.

#include <fmt/format.h>

#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/vo/PeopleData.h"
#include "Vornhollow/Scripts/model/vo/QuestJob.h"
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
            .tapPerson = [this](const std::function<bool(int)>& wanted) { return TapPersonApart(wanted); },
            .press = [this](std::string_view name) { return PressNamed(name); },
            .frames = [this](int count) { Frames(count); }};
}

namespace {

// How many open tasks the running quest's job still has; -1 with none.
int OpenTasks() {
    const auto* job = Vornhollow::QuestProxy::instance().CurrentQuestJob();
    if (!job) return -1;
    return static_cast<int>(job->tasks.size()) - job->CountCompletedTasks();
}

}  // namespace

void ScriptPlayer::TapQuest(const ScriptStep&) {
    RequireRunning("tap-quest");
    constexpr int kTries = 4;
    const int before = OpenTasks();
    QuestPlayer player(QuestHands());
    for (int attempt = 0; attempt < kTries; ++attempt) {
        if (!player.Move()) throw ScriptStepFailed("the running quest has nothing that can be tapped");
        Frames(2);
        if (OpenTasks() != before) return;
        // Someone walking by stood in the way and opened their popup.
        PressNamed("Close");
        Frames(30);
    }
    throw ScriptStepFailed(fmt::format("{} taps did not move the running quest on", kTries));
}

}  // namespace mw
