#include <gtest/gtest.h>

#include "NavFixture.h"
#include "engine/nav/NavGraph.h"

namespace mw {
namespace {

float Length(const std::vector<Vec3>& path) {
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    return length;
}

TEST(NavGraph, AWayGoesRoundTheUAndKeepsOffItsEdges) {
    const NavGraph graph(UFixture());
    const auto path = graph.FindPath({0, 0, 38}, {10, 0, 38});
    ASSERT_TRUE(path);
    EXPECT_NEAR(path->front().x, 0, 1e-3f);
    EXPECT_NEAR(path->back().x, 10, 1e-3f);
    // Down one arm, across and up the other, cutting the inner corners at the walkers' radius.
    EXPECT_GT(Length(*path), 65);
    EXPECT_LT(Length(*path), 80);
    for (const Vec3& corner : *path) {
        const bool onArm = (corner.x >= -1.6f && corner.x <= 1.6f) || (corner.x >= 8.4f && corner.x <= 11.6f);
        EXPECT_TRUE(onArm || corner.z <= 3.6f) << corner.x << " " << corner.z;
    }
}

TEST(NavGraph, TheNearestPlaceIsOnTheGraphAndNothingFarOffIsNear) {
    const NavGraph graph(UFixture());
    const auto inside = graph.Nearest({0.5f, 0, 20});
    ASSERT_TRUE(inside);
    EXPECT_NEAR(inside->x, 0.5f, 1e-3f);
    EXPECT_NEAR(inside->z, 20, 1e-3f);
    // Between the arms: pulled onto the nearer arm, short of its edge by the walkers' radius.
    const auto between = graph.Nearest({4, 0, 20});
    ASSERT_TRUE(between);
    EXPECT_NEAR(between->x, 1.5f, 0.3f);
    EXPECT_FALSE(graph.Nearest({100, 0, 100}));
}

TEST(NavGraph, TheIslandIsNodesApartWithNoWayToIt) {
    const NavGraph graph(UFixture());
    EXPECT_FALSE(graph.FindPath({0, 0, 38}, {40, 0, 20}));
    EXPECT_FALSE(graph.FindPath({0, 0, 38}, {100, 0, 100}));
    const auto reached = graph.Reachable(graph.NodeAt({0, 0, 38}));
    EXPECT_TRUE(reached[static_cast<size_t>(graph.NodeAt({10, 0, 38}))]);
    EXPECT_FALSE(reached[static_cast<size_t>(graph.NodeAt({40, 0, 20}))]);
}

TEST(NavGraph, RefusesBytesThatAreNoGraph) {
    EXPECT_THROW(NavGraph(Bytes{}), std::runtime_error);
    Bytes broken = UFixture();
    broken[0] ^= 0xff;  // the magic number
    EXPECT_THROW(NavGraph{broken}, std::runtime_error);
    EXPECT_THROW(NavBuilder::Build({}), std::runtime_error);
    // Narrower than a walker: nothing is left once the edges are kept off.
    EXPECT_THROW(NavBuilder::Build({{{0, 0, 0}, 0.3f, 10, 0}}), std::runtime_error);
}

}  // namespace
}  // namespace mw
