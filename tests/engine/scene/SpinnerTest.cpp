#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Spinner.h"

namespace mw {
namespace {

using SpinnerTest = SceneTest;

TEST_F(SpinnerTest, TurnsAboutItsOwnAxisWithGameTime) {
    GameObject& rotor = GameObject::Create("Rotor");
    rotor.AddComponent<Spinner>().speed = Vec3(0, 0, 90);
    for (int i = 0; i < 30; ++i) Engine::Frame(1.0 / 30, 0, 0, 0);
    // A second at 90 degrees a second turns the rotor's up axis onto its left.
    const Vec3 up = rotor.transform().localRotation() * Vec3(0, 1, 0);
    EXPECT_NEAR(std::abs(up.x), 1, 1e-3);
    EXPECT_NEAR(up.y, 0, 1e-3);
}

}  // namespace
}  // namespace mw
