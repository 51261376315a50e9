/*
 * Drives a touch camera with made-up pointer events and checks where the camera ends up and which
 * objects were picked. The fixture puts the view, the camera and the input controller on one
 * object, and its pointer helpers step a frame after handing over an event, so a test reads the
 * outcome straight after the call. Picks arrive through a callback that notes the names of the
 * objects hit.
 */
#include <vector>

#include "SceneTestSupport.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Input.h"
#include "engine/scene/Probe.h"
#include "engine/scene/TouchCamera.h"
#include "engine/scene/TouchInputController.h"

namespace mw {
namespace {

class TouchCameraTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Screen::Set(720, 1280);
        auto& object = GameObject::Create("Main Camera");
        object.transform().SetLocalPosition({0, 60, -60});
        // At 45 degrees down from 60 up, the centre ray meets the ground 60 ahead, so from z -60
        // the view centres on the origin.
        object.transform().SetLocalEulerAngles({45, 0, 0});
        view_ = &object.AddComponent<Camera>();
        view_->fieldOfView = 49;
        camera_ = &object.AddComponent<TouchCamera>();
        input_ = &object.AddComponent<TouchInputController>();
        // The callback captures the fixture, which is still there when TearDown resets the engine.
        input_->onPick = [this](GameObject& hit) { picked_.push_back(hit.name()); };
        Frames();
    }

    void Press(Vec2 at) {
        Input::PointerDown(1, at, false);
        Frames();
    }
    void MoveTo(Vec2 at) {
        Input::PointerMove(1, at);
        Frames();
    }
    void Release(Vec2 at) {
        Input::PointerUp(1, at);
        Frames();
    }
    Vec3 Ground(Vec2 at) const { return *camera_->GroundPoint(at); }

    Camera* view_ = nullptr;
    TouchCamera* camera_ = nullptr;
    TouchInputController* input_ = nullptr;
    std::vector<std::string> picked_;
};

TEST_F(TouchCameraTest, TheGroundUnderTheFingerFollowsTheFinger) {
    const Vec2 start{360, 700};
    const Vec3 grabbed = Ground(start);
    Press(start);
    MoveTo({300, 800});
    MoveTo({200, 900});
    // The same ground point must lie under the finger after the moves, so the drag is tested in
    // world units and holds for the slanted view too.
    const Vec3 now = Ground({200, 900});
    EXPECT_NEAR(now.x, grabbed.x, 0.01f);
    EXPECT_NEAR(now.z, grabbed.z, 0.01f);
}

TEST_F(TouchCameraTest, AFlickGlidesOnAndSlowsDownButAHeldFingerStops) {
    Press({360, 700});
    MoveTo({360, 760});
    MoveTo({360, 820});
    Release({360, 880});
    const float afterRelease = camera_->transform().position().z;
    Frames(5);
    const float glided = camera_->transform().position().z;
    EXPECT_GT(glided, afterRelease);  // pulling the city toward the player moves the camera forward
    // Four seconds at 1/30 s a frame let the glide die out; ten more frames may then add 0.01 at
    // most.
    Frames(120);
    const float settled = camera_->transform().position().z;
    Frames(10);
    EXPECT_NEAR(camera_->transform().position().z, settled, 0.01f);

    Press({360, 700});
    MoveTo({360, 800});
    Frames(2);  // held still
    Release({360, 800});
    const float held = camera_->transform().position().z;
    Frames(10);
    EXPECT_FLOAT_EQ(camera_->transform().position().z, held);
}

TEST_F(TouchCameraTest, BoundsHoldAfterDragsAndPlacement) {
    // The pairs limit the camera's own x and z, not the ground in view; the start at (0, 60, -60)
    // lies inside.
    camera_->SetBounds({-10, -70}, {10, -50});
    Press({360, 700});
    for (int i = 0; i < 10; ++i) MoveTo({360.0f + 60 * i, 700});
    Release({960, 700});
    Frames(60);
    EXPECT_GE(camera_->transform().position().x, -10);
    EXPECT_LE(camera_->transform().position().x, 10);
    camera_->transform().SetPosition({500, 60, 500});
    // Setting the transform goes past the limits, so they are applied by hand: x 500 becomes 10, z
    // 500 becomes -50 and the height stays.
    camera_->ApplyBounds();
    EXPECT_EQ(camera_->transform().position(), Vec3(10, 60, -50));
}

TEST_F(TouchCameraTest, OnlyShortStillPressesTapAndTheyReportEveryHitNearestFirst) {
    for (const char* name : {"Roof", "Floor"}) {
        auto& box = GameObject::Create(name);
        // At height 10 and 2 tall, the roof spans 9 to 11, so the point (0, 11, 0) aimed at below
        // is the middle of its top.
        box.transform().SetLocalPosition({0, std::string(name) == "Roof" ? 10.0f : 2.0f, 0});
        box.AddComponent<BoxCollider>().size = {8, 2, 8};
    }
    const Vec3 screen = view_->WorldToScreenPoint({0, 11, 0});
    const Vec2 at{screen.x, screen.y};

    Press(at);
    Release(at);
    EXPECT_EQ(picked_, (std::vector<std::string>{"Roof"}));  // the roof hides the floor from this angle

    picked_.clear();
    Press(at);
    Frames(20);  // a long press
    Release(at);
    Press(at);
    MoveTo(at + Vec2(0, 80));  // a drag
    Release(at + Vec2(0, 80));
    EXPECT_TRUE(picked_.empty());

    input_->SetEnabled(false);
    Press(at);
    Release(at);
    EXPECT_TRUE(picked_.empty());
}

TEST_F(TouchCameraTest, PressesOnTheInterfaceAreNotTheCamerasUnlessHandedOver) {
    TouchInputController::IsOverInterface() = [](Vec2 p) { return p.y > 1100; };
    const Vec3 before = camera_->transform().position();
    Press({360, 1200});
    MoveTo({360, 900});
    Release({360, 900});
    EXPECT_EQ(camera_->transform().position(), before);

    Press({360, 1200});
    // The handover needs the pointer id of a press already made, here the 1 that the helper uses.
    input_->BeginFromInterface(1);
    MoveTo({360, 900});
    Release({360, 900});
    EXPECT_NE(camera_->transform().position(), before);
    // The hook belongs to the class and not to this fixture, so it is cleared by hand; the checks
    // above are EXPECT, which carry on after a failure, so this line is reached.
    TouchInputController::IsOverInterface() = nullptr;
}

TEST_F(TouchCameraTest, ZoomKeepsThePointUnderTheCursorAndItsLimits) {
    const Vec2 cursor{500, 500};
    const Vec3 under = Ground(cursor);
    Input::Wheel(2, cursor);
    Frames();
    EXPECT_LT(camera_->zoom(), 60);
    const Vec3 still = Ground(cursor);
    EXPECT_NEAR(still.x, under.x, 0.05f);
    EXPECT_NEAR(still.z, under.z, 0.05f);
    camera_->SetZoom(1000);
    EXPECT_FLOAT_EQ(camera_->zoom(), camera_->zoomMax);
}

TEST_F(TouchCameraTest, ScriptsCanBringATappableObjectIntoViewAndTapIt) {
    auto& shop = GameObject::Create("Shop");
    shop.transform().SetLocalPosition({60, 3, 40});
    shop.AddComponent<BoxCollider>().size = {10, 6, 10};
    const auto targets = Probe::worldTargets();
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].path, "Shop");
    const auto where = Probe::RevealWorld("Shop");
    ASSERT_TRUE(where.has_value());
    Press(*where);
    Release(*where);
    EXPECT_EQ(picked_, std::vector<std::string>{"Shop"});
    EXPECT_FALSE(Probe::RevealWorld("Nowhere").has_value());
}

TEST_F(TouchCameraTest, FocusGlidesTheCentreOfViewOntoThePoint) {
    camera_->FocusOn({20, 0, 30});
    Frames(30);
    EXPECT_FALSE(camera_->focusing());
    // The middle of the 720 by 1280 screen.
    const Vec3 centre = Ground({360, 640});
    EXPECT_NEAR(centre.x, 20, 0.05f);
    EXPECT_NEAR(centre.z, 30, 0.05f);
}

}  // namespace
}  // namespace mw
