/*
 * Checks the rotation conventions, the float to integer conversions and the transformed bounding
 * boxes of the math helpers.
 */
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace mw {
namespace {

TEST(Math, EulerRoundTripsThroughQuaternions) {
    // Angles come back in the range from 0 to 360, so 200 must not return as -160. The pitches
    // stay below 90 degrees, where Euler angles stop being unique.
    for (const Vec3& degrees : {Vec3(0, 0, 0), Vec3(30, 45, 0), Vec3(10, 200, 5), Vec3(80, 300, 20)}) {
        const Vec3 back = ToEuler(FromEuler(degrees));
        EXPECT_NEAR(back.x, degrees.x, 1e-3f);
        EXPECT_NEAR(back.y, degrees.y, 1e-3f);
        EXPECT_NEAR(back.z, degrees.z, 1e-3f);
    }
}

TEST(Math, PositivePitchLooksDown) {
    const Vec3 forward = FromEuler({45, 0, 0}) * kForward;
    EXPECT_LT(forward.y, 0);
    EXPECT_GT(forward.z, 0);
}

TEST(Math, ConversionsSaturateAndRoundHalfToEven) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(RoundToInt(-2.5f), -2);
    EXPECT_EQ(TruncateToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(FloorToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(CeilToInt(nan), 0);
    EXPECT_EQ(TruncateToInt64(1e30), std::numeric_limits<std::int64_t>::max());
}

TEST(Math, BoundsFollowTheirTransform) {
    const Bounds box{{-1, 0, -1}, {1, 2, 1}};
    // The quarter turn applies first and the move second, so the box spans 9 to 11 in x. With the
    // order reversed it would swing away from x = 10.
    const Mat4 moved = glm::translate(Mat4(1), Vec3(10, 0, 0)) * glm::mat4_cast(AngleAxis(90, kUp));
    const Bounds out = box.Transformed(moved);
    EXPECT_NEAR(out.min.x, 9, 1e-5f);
    EXPECT_NEAR(out.max.y, 2, 1e-5f);
    EXPECT_TRUE(out.Contains({10, 1, 0}));
    EXPECT_FALSE(out.Intersects({{20, 0, 0}, {21, 1, 1}}));
}

}  // namespace
}  // namespace mw
