#pragma once

#include <string>

#include "Plan.h"

namespace cities {

/// The scene content of the tornado, bandit and rooftop quests, each an object of the quest view with its props:
/// the tornado's course round the first district and its funnel, the bandit with the police who surround it, and the
/// damaged roofs of the first district with their smoke and the firefighters who come up to them.
class QuestTornadoScene {
public:
    static std::string Tornado(const Plan& plan);
    static std::string Bandit(const Plan& plan);
    static std::string WorkerRooftop(const Plan& plan);
};

}  // namespace cities
