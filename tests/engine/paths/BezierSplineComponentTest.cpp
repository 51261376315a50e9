/*
 * Checks that a spline component answers in world space and that instantiated objects carry its
 * spline along. The spline is stored in local coordinates and passes through the object's
 * transform when asked, so moving, turning or scaling the object changes the answers without
 * setting the spline again.
 */
#include "../scene/SceneTestSupport.h"
#include "engine/paths/BezierSplineComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace mw {
namespace {

using BezierSplineComponentTest = SceneTest;

TEST_F(BezierSplineComponentTest, AnswersInWorldSpaceAndFollowsItsObject) {
    GameObject& lane = GameObject::Create("Lane");
    auto& spline = lane.AddComponent<BezierSplineComponent>();
    // A straight 9 m along x.
    spline.SetLocalSpline(BezierSpline({{{0, 0, 0}, {0, 0, 0}, {3, 0, 0}}, {{9, 0, 0}, {6, 0, 0}, {9, 0, 0}}}));
    lane.transform().SetPosition({100, 0, 0});
    lane.transform().SetLocalScale(Vec3(2));
    lane.transform().SetLocalEulerAngles({0, 90, 0});  // local x now points along world -z

    // Scale 2 makes 18 m of the 9, the turn lays them along -z, and the position adds 100 to x:
    // the end is at (100, 0, -18).
    const Vec3 end = spline.PointPosition(1);
    EXPECT_NEAR(end.x, 100, 1e-3f);
    EXPECT_NEAR(end.z, -18, 1e-3f);

    float t = 0;
    const Vec3 moved = spline.MoveAlong(t, 9);  // 9 world metres are half the scaled path
    EXPECT_NEAR(t, 0.5f, 1e-3f);
    EXPECT_NEAR(moved.z, -9, 1e-2f);

    lane.transform().SetPosition({0, 5, 0});
    EXPECT_NEAR(spline.GetPoint(0).y, 5, 1e-4f);
}

TEST_F(BezierSplineComponentTest, CopiesCarryTheirSpline) {
    GameObject& lane = GameObject::Create("Lane");
    lane.AddComponent<BezierSplineComponent>().SetLocalSpline(
        BezierSpline({{{0, 0, 0}, {0, 0, 0}, {1, 0, 0}}, {{3, 0, 0}, {2, 0, 0}, {3, 0, 0}}}, true));
    GameObject& copy = GameObject::Instantiate(lane);
    const auto* spline = copy.GetComponent<BezierSplineComponent>();
    ASSERT_TRUE(spline);
    // The points and the loop flag, the constructor's second argument, both have to arrive in the
    // copy.
    EXPECT_EQ(spline->PointCount(), 2);
    EXPECT_TRUE(spline->localSpline().Loop());
}

}  // namespace
}  // namespace mw
