#pragma once

#include "Plan.h"

namespace cities {

/// Checks that a plan makes a city the game can run and a player can finish: uids, districts, what each district
/// holds, the services, the tutorial district and the utilities. The first broken rule is thrown as a PlanError that
/// names the city, the object and the rule.
class PlanChecker {
public:
    static void Check(const Plan& plan);
};

}  // namespace cities
