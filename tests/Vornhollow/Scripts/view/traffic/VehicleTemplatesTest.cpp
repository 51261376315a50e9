#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Vornhollow/Scripts/model/vo/CarType.h"
#include "Vornhollow/Scripts/model/vo/HeliType.h"
#include "Vornhollow/Scripts/view/common/RotatingScript.h"
#include "Vornhollow/Scripts/view/traffic/CarClass.h"
#include "Vornhollow/Scripts/view/traffic/CarMediator.h"
#include "Vornhollow/Scripts/view/traffic/HeliClass.h"
#include "Vornhollow/Scripts/view/traffic/HeliMediator.h"
#include "engine/Engine.h"
#include "engine/core/Resources.h"
#include "engine/paths/BezierSplineComponent.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFiles.h"

// The vehicle and aircraft templates of the four city scenes, as the traffic views copy them.
namespace Vornhollow {
namespace {

class VehicleTemplatesTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        mw::Engine::Reset();
        mw::Resources::SetRoot(MARROWICK_TEST_CONTENT);
        mw::SceneFiles::ClearCache();
        const std::string name = "City_" + std::to_string(GetParam());
        mw::SceneManager::SetActive(mw::SceneManager::CreateEmpty(name));
        roots = mw::SceneFiles::Build("scenes/" + name + ".xml");
    }
    void TearDown() override { mw::Engine::Reset(); }

    template <typename T>
    T& View() {
        for (mw::GameObject* root : roots)
            if (auto* view = root->GetComponent<T>()) return *view;
        throw std::runtime_error("the scene has no traffic view");
    }

    std::vector<mw::GameObject*> roots;
};

bool Within(const mw::Vec3& point, const mw::Bounds& box) {
    return glm::all(glm::greaterThan(point, box.min)) && glm::all(glm::lessThan(point, box.max));
}

// A template stays out of sight below its view's "Templates", apart from the figures under the view's content; the
// rider's eye is inside its body, and its collider covers the body from the ground (a boat's from its keel) so that a
// tap on the figure finds it.
void ExpectSoundTemplate(const mw::GameObject& object, const mw::Vec3& eye, const mw::Ref<mw::GameObject>& content) {
    SCOPED_TRACE(object.name());
    ASSERT_NE(object.parent(), nullptr);
    EXPECT_EQ(object.parent()->name(), "Templates");
    EXPECT_FALSE(object.activeInHierarchy());
    EXPECT_NE(object.parent(), content.Get());
    auto* renderer = object.GetComponent<mw::MeshRenderer>();
    auto* collider = object.GetComponent<mw::BoxCollider>();
    ASSERT_TRUE(renderer && collider);
    ASSERT_NE(renderer->sharedMesh(), nullptr);
    const mw::Bounds body = renderer->sharedMesh()->bounds();
    EXPECT_TRUE(Within(eye, body));
    const mw::Vec3 low = collider->center - collider->size * 0.5f, high = collider->center + collider->size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(low[axis], axis == 1 ? std::min(0.0f, body.min.y) : body.min[axis], 0.01f) << axis;
        EXPECT_NEAR(high[axis], body.max[axis], 0.01f) << axis;
    }
}

TEST_P(VehicleTemplatesTest, EveryKindTheLanesCanCarryHasASoundTemplate) {
    const CarMediator& view = View<CarMediator>();
    ASSERT_TRUE(view.content);
    std::set<CarType> kinds;
    for (const auto& car : view.carTemplates) {
        ASSERT_TRUE(car);
        kinds.insert(car->type);
        ExpectSoundTemplate(car->gameObject(), car->camPos, view.content);
    }
    // Roads carry every kind the mix can ask for; a lane named for a rail or water kind carries that kind.
    std::set<CarType> wanted{CarType::REGULAR,  CarType::TAXI,     CarType::BUS,
                             CarType::SCOOLBUS, CarType::POLICE,   CarType::AMBULANCE,
                             CarType::FIREDEP,  CarType::ICECREAM, CarType::TV};
    const std::pair<const char*, CarType> ways[] = {
        {"Tram", CarType::TRAM}, {"Train", CarType::TRAIN}, {"Sailboat", CarType::SAILBOAT}, {"Yacht", CarType::YACHT}};
    for (const auto* lane : view.gameObject().GetComponentsInChildren<mw::BezierSplineComponent>(true))
        for (const auto& [word, kind] : ways)
            if (lane->gameObject().name().find(word) != std::string::npos) wanted.insert(kind);
    for (const CarType kind : wanted) EXPECT_TRUE(kinds.contains(kind)) << static_cast<int>(kind);
    EXPECT_FALSE(kinds.contains(CarType::TRUCK) || kinds.contains(CarType::GARGABETRUCK));
}

TEST_P(VehicleTemplatesTest, EveryAircraftCanBeDrawnAndItsRotorsTurn) {
    const HeliMediator& view = View<HeliMediator>();
    ASSERT_GE(view.heliTemplates.size(), 2u);
    std::set<HeliType> drawn;
    // The view draws from all templates but the last.
    for (std::size_t i = 0; i + 1 < view.heliTemplates.size(); ++i) drawn.insert(view.heliTemplates[i]->type);
    EXPECT_EQ(drawn, (std::set{HeliType::NEWS, HeliType::SERVICE, HeliType::ZEPPELIN}));
    for (const auto& heli : view.heliTemplates) {
        ExpectSoundTemplate(heli->gameObject(), heli->camPos, view.content);
        const auto rotors = heli->gameObject().GetComponentsInChildren<RotatingScript>(true);
        EXPECT_GE(rotors.size(), 1u) << heli->gameObject().name();
    }
}

INSTANTIATE_TEST_SUITE_P(Cities, VehicleTemplatesTest, testing::Range(0, 4));

}  // namespace
}  // namespace Vornhollow
