#pragma once

#include "Plan.h"

namespace cities {
struct Traffic;
}

namespace cities {

/// Checks that a plan makes a city the game can run and a player can finish: uids, districts, what each district
/// holds, the services, the tutorial district and the utilities. The first broken rule is thrown as a PlanError that
/// names the city, the object and the rule.
class PlanChecker {
public:
    static void Check(const Plan& plan);
    /// The rules of the traffic laid out from the plan: every road and train lane opens, a new city opens one road,
    /// the timetables stop the trains at the platforms, and every helipad has a flight of its own.
    static void CheckTraffic(const Plan& plan, const Traffic& traffic);
};

}  // namespace cities
