#pragma once

#include <vector>

#include "Plan.h"
#include "engine/core/Bytes.h"
#include "engine/nav/NavBuilder.h"

namespace cities {

/// The ground people walk on, laid out from the plan: the pavements on both sides of every road (over bridges and
/// across medians and railways too), a crossing over every junction, the closed streets, the squares, and the park
/// lots where street elements stand. The graph made from it must be one piece that reaches every building's entrance
/// and every street element, or the plan fails with the first that is cut off.
class Walks {
public:
    static std::vector<mw::WalkArea> Areas(const Plan& plan);
    /// Builds and checks the city's walk graph; throws a PlanError naming what the graph misses.
    static mw::Bytes Make(const Plan& plan);
    /// The checks alone, on a graph already made.
    static void Check(const Plan& plan, const mw::Bytes& graph);

    /// How far off the graph an entrance or element may stand and still count as on it.
    static constexpr float Reach = 1.5f;
};

}  // namespace cities
