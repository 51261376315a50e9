#pragma once

#include <string>

#include "Lanes.h"
#include "Plan.h"

namespace cities {

/// The scene content of the three runner quests, as children of the quest view's content. The marathon's five
/// courses run along the two streets nearest the middle of the city, three along the one running east and two along
/// the one running north, whose four lanes the race closes; its runner templates wait hidden. The man with the axe
/// runs laps round a park of the first district, and the chase goes round a park of the second.
class QuestRunners {
public:
    static std::string Marathon(const Traffic& traffic, Vec3f centre);
    static std::string RunningMan(const Plan& plan);
    static std::string RunningMan2(const Plan& plan);
};

}  // namespace cities
