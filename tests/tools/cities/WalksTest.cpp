/*
 * Checks that the walk graph made from a real city's plan joins its building entrances, and that a
 * graph which does not is refused. Plans are read from disk, turned into areas, built into graph
 * bytes and judged by Walks::Check, whose PlanError message the second test searches.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Layout.h"
#include "PlanFiles.h"
#include "PlanReader.h"
#include "Walks.h"
#include "engine/nav/NavGraph.h"

namespace cities {
namespace {

// Turns the thrown error into text the caller can search. "no failure" holds neither of the
// phrases searched for, so a graph that wrongly passes still fails the test.
std::string Failure(const Plan& plan, const std::vector<mw::WalkArea>& areas) {
    try {
        Walks::Check(plan, mw::NavBuilder::Build(areas));
    } catch (const PlanError& e) {
        return e.what();
    }
    return "no failure";
}

TEST(Walks, EveryCityIsOneGraphFromWhichPeopleReachEveryEntranceOnFoot) {
    for (int city = 0; city < 4; ++city) {
        const Plan plan = PlanOf(city);
        mw::Bytes bytes;
        ASSERT_NO_THROW(bytes = Walks::Make(plan)) << city;
        const mw::NavGraph graph(bytes);
        // From the first building to the last, the long way across the city.
        const auto entrance = [&](const PlanBuilding& b) {
            const Vec3f at = Layout::Entrance(plan, b.block, b.lot);
            return mw::Vec3(at.x, 0, at.z);
        };
        const auto path = graph.FindPath(entrance(plan.districts.front().buildings.front()),
                                         entrance(plan.districts.back().buildings.back()));
        EXPECT_TRUE(path) << city;
    }
}

TEST(Walks, AGraphInPiecesOrShortOfAnEntranceFailsThePlan) {
    const Plan plan = PlanOf(0);
    const auto areas = Walks::Areas(plan);
    // Without the crossings (the only small squares) every block's pavement is an island of its own.
    std::vector<mw::WalkArea> noCrossings;
    // Drops only squares whose half side is 10 or less: 3 by 3 goes, while 12 by 12 and 3 by 20
    // stay.
    for (const auto& a : areas)
        if (a.halfX != a.halfZ || a.halfX > 10) noCrossings.push_back(a);
    EXPECT_NE(Failure(plan, noCrossings).find("people walk to it from building"), std::string::npos)
        << Failure(plan, noCrossings);
    // The first building's pavement alone.
    const auto& first = plan.districts.front().buildings.front();
    const Vec3f entrance = Layout::Entrance(plan, first.block, first.lot);
    const std::vector<mw::WalkArea> patch{{{entrance.x, 0, entrance.z}, 5, 1.5f, 0}};
    EXPECT_NE(Failure(plan, patch).find("it stands on the walk graph"), std::string::npos) << Failure(plan, patch);
}

}  // namespace
}  // namespace cities
