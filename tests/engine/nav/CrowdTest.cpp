/*
 * Walks agents over the U-shaped test graph and checks avoidance, speed, turning, arrival notices
 * and the refusal of places off the graph. Add returns the handle that the other calls take,
 * MoveTo sets a goal with an optional notice, and the walking itself happens in Update. The loops
 * therefore stand for simulated time, 30 updates to the second.
 */
#include <gtest/gtest.h>

#include "NavFixture.h"
#include "engine/nav/Crowd.h"
#include "engine/nav/NavGraph.h"

namespace mw {
namespace {

constexpr float Step = 1.f / 30;

TEST(Crowd, TwoWalkersMeetingOnAnArmPassEachOtherAndArriveOnce) {
    const NavGraph graph(UFixture());
    Crowd crowd(graph);
    const AgentParams params{1.5f, 180, 0.5f};
    const int north = crowd.Add({10, 0, 36}, 180, params), south = crowd.Add({10, 0, 14}, 0, params);
    ASSERT_GE(north, 0);
    ASSERT_GE(south, 0);
    int northArrived = 0, southArrived = 0;
    ASSERT_TRUE(crowd.MoveTo(north, {10, 0, 14}, [&] { ++northArrived; }));
    ASSERT_TRUE(crowd.MoveTo(south, {10, 0, 36}, [&] { ++southArrived; }));

    float closest = 1e9f;
    // That is 40 seconds. The 22 m to each goal take about 15 at 1.5 m/s, which leaves ample time
    // for stepping aside.
    for (int frame = 0; frame < 30 * 40; ++frame) {
        crowd.Update(Step);
        closest = std::min(closest, glm::distance(crowd.Position(north), crowd.Position(south)));
    }
    // They stepped aside for each other on the 3 m that the arm leaves them, rather than walking through.
    EXPECT_GT(closest, 0.8f);
    // The loop runs on long after the arrival, so a notice repeated in later updates would be
    // counted here.
    EXPECT_EQ(northArrived, 1);
    EXPECT_EQ(southArrived, 1);
    EXPECT_LT(glm::distance(crowd.Position(north), Vec3(10, 0, 14)), Crowd::ArrivalDistance + 0.05f);
}

TEST(Crowd, WalksAtItsSpeedTurnsAtItsRateAndStandsAtSpeedZero) {
    const NavGraph graph(UFixture());
    Crowd crowd(graph);
    const int walker = crowd.Add({0, 0, 10}, 0, {1, 90, 0.5f});
    ASSERT_GE(walker, 0);
    ASSERT_TRUE(crowd.MoveTo(walker, {0, 0, 38}, nullptr));
    for (int frame = 0; frame < 60; ++frame) crowd.Update(Step);
    EXPECT_NEAR(crowd.Velocity(walker).z, 1, 0.05f);
    // Two seconds at 1 m/s from z = 10 lead to 12 at most.
    EXPECT_LT(crowd.Position(walker).z, 12.1f);

    // Sent back the way it came, it turns at 90 degrees a second: half way round after a second.
    ASSERT_TRUE(crowd.MoveTo(walker, {0, 0, 2}, nullptr));
    for (int frame = 0; frame < 30; ++frame) crowd.Update(Step);
    // The absolute value accepts a turn to either side.
    EXPECT_NEAR(std::abs(crowd.Yaw(walker)), 90, 10);

    crowd.SetMaxSpeed(walker, 0);
    // This second lets the walker come to rest; the next one must then move it by less than a
    // centimetre.
    for (int frame = 0; frame < 30; ++frame) crowd.Update(Step);
    const Vec3 held = crowd.Position(walker);
    for (int frame = 0; frame < 30; ++frame) crowd.Update(Step);
    EXPECT_LT(glm::distance(held, crowd.Position(walker)), 0.01f);
}

TEST(Crowd, ANoticeMayRemoveItsWalkerAndOffGraphGoalsAreRefused) {
    const NavGraph graph(UFixture());
    Crowd crowd(graph);
    const int walker = crowd.Add({0, 0, 36}, 0, {});
    EXPECT_EQ(crowd.Add({100, 0, 100}, 0, {}), -1);
    EXPECT_FALSE(crowd.MoveTo(walker, {100, 0, 100}, nullptr));
    // The notice removes its own walker while Update is still at work, so Update must not rely on
    // the agent after calling it.
    ASSERT_TRUE(crowd.MoveTo(walker, {0, 0, 37}, [&] { crowd.Remove(walker); }));
    for (int frame = 0; frame < 60; ++frame) crowd.Update(Step);
    EXPECT_FALSE(crowd.Active(walker));
    // Active still answers for a removed handle, whereas Position throws.
    EXPECT_THROW(crowd.Position(walker), std::out_of_range);
}

}  // namespace
}  // namespace mw
