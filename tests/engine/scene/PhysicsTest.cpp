/*
 * Casts rays straight down at boxes and checks which are hit, in what order and at what distance,
 * for stacked, switched-off, turned and scaled boxes.
 */
#include "SceneTestSupport.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics.h"

namespace mw {
namespace {

class PhysicsTest : public SceneTest {
protected:
    // position is the centre of the box, so the default size reaches 1 m to each side of it.
    BoxCollider& Box(const char* name, Vec3 position, Vec3 size = Vec3(2)) {
        auto& object = GameObject::Create(name);
        object.transform().SetLocalPosition(position);
        auto& box = object.AddComponent<BoxCollider>();
        box.size = size;
        return box;
    }
    const Ray down_{{0, 100, 0}, {0, -1, 0}};
};

TEST_F(PhysicsTest, HitsComeNearestFirstAndAtMostFive) {
    // The tops lie at 1, 4 and so on up to 22, so from above the five nearest are 22, 19, 16, 13
    // and 10.
    for (int i = 0; i < 8; ++i) Box("stack", {0, static_cast<float>(i) * 3, 0});
    const auto hits = Physics::RaycastAll(down_, 1000);
    ASSERT_EQ(hits.size(), 5u);
    EXPECT_NEAR(hits[0].point.y, 22, 1e-4f);  // the top box, centred at 21 with half height 1
    for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_LT(hits[i - 1].distance, hits[i].distance);
}

TEST_F(PhysicsTest, DisabledAndInactiveCollidersAreNotHit) {
    auto& off = Box("off", {0, 10, 0});
    off.SetEnabled(false);
    auto& hidden = Box("hidden", {0, 5, 0});
    hidden.gameObject().SetActive(false);
    // Both switched-off boxes stand above this one and would be the nearer hit.
    auto& ground = Box("ground", {0, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(down_, 1000, hit));
    EXPECT_EQ(hit.collider.TryGet(), &ground);
    // The ground's top at y = 1 is 99 m below the start of the ray.
    EXPECT_FALSE(Physics::Raycast(down_, 50, hit));  // out of reach
}

TEST_F(PhysicsTest, RotatedAndScaledBoxesAreHitInTheirOwnSpace) {
    auto& wall = Box("wall", {0, 0, 0}, {10, 1, 1});
    wall.transform().SetLocalEulerAngles({0, 90, 0});  // now long along z
    // Scale acts along the box's own axes, before the turn: its z side grows from 1 to 2 and then
    // lies along world x, from -1 to 1.
    wall.transform().SetLocalScale({1, 1, 2});
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast({{0.9f, 10, 0}, {0, -1, 0}}, 100, hit));  // the scale made it 2 wide
    EXPECT_FALSE(Physics::Raycast({{1.1f, 10, 0}, {0, -1, 0}}, 100, hit));
    ASSERT_TRUE(Physics::Raycast({{0, 10, 4}, {0, -1, 0}}, 100, hit));
    // The ray falls from y = 10 to the top at 0.5; z = 4 is within the 5 m that the turned box
    // reaches.
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
}

}  // namespace
}  // namespace mw
