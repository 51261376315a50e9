/*
 * Checks evaluation and travel by distance on Bezier splines, mostly straight ones whose results
 * can be worked out by hand. GetPoint turns a parameter into a place; MoveAlong takes metres,
 * advances the caller's parameter and returns the place reached. A point lists its anchor, then
 * the handle towards the previous point, then the one towards the next.
 */
#include <gtest/gtest.h>

#include "engine/paths/BezierSpline.h"

namespace mw {
namespace {

// An anchor whose handles lie a third of the way towards its neighbours along x, so segments are straight and
// travelled at constant speed.
BezierPoint Straight(float x, float towardsPrevious, float towardsNext) {
    // For example Straight(10, 10, 30) puts the handles at x = 6.67 and x = 20.
    return {{x, 0, 0}, {x - towardsPrevious / 3, 0, 0}, {x + towardsNext / 3, 0, 0}};
}

// Two straight segments along x: 0..10 and 10..40.
BezierSpline Line() { return BezierSpline({Straight(0, 0, 10), Straight(10, 10, 30), Straight(40, 30, 0)}); }

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(BezierSpline, ParameterIsSharedEquallyBySegmentsAndClampedWhenOpen) {
    const BezierSpline line = Line();
    EXPECT_EQ(line.PointCount(), 3);
    EXPECT_EQ(line.SegmentCount(), 2);
    // Each of the two segments takes half of the parameter, whatever its length: 0.75 is the
    // middle of 10..40, so x = 25.
    const struct {
        float t;
        float x;
    } cases[] = {{0, 0}, {0.25f, 5}, {0.5f, 10}, {0.75f, 25}, {1, 40}, {-0.5f, 0}, {1.5f, 40}};
    for (const auto& c : cases) ExpectNear(line.GetPoint(c.t), {c.x, 0, 0});
    // The tangent is the derivative by the whole parameter, so a segment's length is multiplied by
    // the two segments: 10 gives 20 and 30 gives 60.
    ExpectNear(line.GetTangent(0.25f), {20, 0, 0});
    ExpectNear(line.GetTangent(0.75f), {60, 0, 0});
}

TEST(BezierSpline, LoopWrapsTheParameterAndClosesOnTheFirstPoint) {
    BezierSpline loop({Straight(0, 0, 10), Straight(10, 10, -10)}, true);
    // Two points make two segments, since a loop adds the one from the last point back to the
    // first.
    EXPECT_EQ(loop.SegmentCount(), 2);
    // The handles bend the way out towards +z and the way back towards -z. On a straight loop both
    // halves would cover the same places and could not be told apart.
    loop.SetPoints({{{0, 0, 0}, {0, 0, -1}, {0, 0, 1}}, {{10, 0, 0}, {10, 0, 1}, {10, 0, -1}}});
    ExpectNear(loop.GetPoint(1), loop.GetPoint(0));
    ExpectNear(loop.GetPoint(1.25f), loop.GetPoint(0.25f));
    ExpectNear(loop.GetPoint(-0.25f), loop.GetPoint(0.75f));
    EXPECT_GT(loop.GetPoint(0.25f).z, 0);
    EXPECT_LT(loop.GetPoint(0.75f).z, 0);
}

TEST(BezierSpline, MoveAlongTurnsMetresIntoParameterAndMayPassTheEnds) {
    const BezierSpline line = Line();
    float t = 0.4f;  // x = 8
    ExpectNear(line.MoveAlong(t, 1), {9, 0, 0});
    // The first segment covers 10 m in half the parameter, so 1 m is 0.05.
    EXPECT_NEAR(t, 0.45f, 1e-5f);
    ExpectNear(line.MoveAlong(t, -2), {7, 0, 0});

    t = 0.9f;  // x = 34, 6 m before the end
    line.MoveAlong(t, 12);
    // Here 60 m go to one unit of parameter, so 12 m add 0.2. The parameter may run past 1, while
    // GetPoint holds the place at the end.
    EXPECT_NEAR(t, 1.1f, 1e-4f);
    ExpectNear(line.GetPoint(t), {40, 0, 0});
}

TEST(BezierSpline, SmallMovesAlongACurveAddUpToItsLength) {
    // Close to a quarter circle of radius 10 around the origin; its length is about 15.708 m.
    const float k = 10 * 0.5523f;
    const BezierSpline arc({{{10, 0, 0}, {10, 0, 0}, {10, 0, k}}, {{0, 0, 10}, {k, 0, 10}, {0, 0, 10}}});
    float t = 0;
    float travelled = 0;
    // About 314 moves are needed, so even a small error in each would add up beyond the tolerance.
    while (t < 1) {
        arc.MoveAlong(t, 0.05f);
        travelled += 0.05f;
    }
    EXPECT_NEAR(travelled, 15.708f, 0.1f);
}

TEST(BezierSpline, HandlesOnTheirAnchorsDoNotStopAMove) {
    // With both handles on the anchor the derivative is zero at the start, so a step found by
    // dividing the distance by it could not get going.
    const BezierSpline flat({{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{0, 0, 30}, {0, 0, 30}, {0, 0, 30}}});
    float t = 0;
    const Vec3 point = flat.MoveAlong(t, 1);
    EXPECT_GT(t, 0);
    EXPECT_GT(point.z, 0);
}

TEST(BezierSpline, DegenerateSplines) {
    float t = 0.3f;
    EXPECT_THROW(BezierSpline().GetPoint(0), std::logic_error);
    EXPECT_THROW(BezierSpline().MoveAlong(t, 1), std::logic_error);
    EXPECT_THROW(Line().Point(3), std::out_of_range);
    EXPECT_THROW(Line().MoveAlong(t, 1, 0), std::invalid_argument);

    // A single point makes no segment: each parameter gives that point, and a move has nowhere to
    // go.
    const BezierSpline single({Straight(5, 0, 0)});
    ExpectNear(single.GetPoint(0.7f), {5, 0, 0});
    ExpectNear(single.MoveAlong(t, 3), {5, 0, 0});
    // Compared exactly because t must not be touched, neither by this move nor by the calls above
    // that threw.
    EXPECT_EQ(t, 0.3f);
}

}  // namespace
}  // namespace mw
