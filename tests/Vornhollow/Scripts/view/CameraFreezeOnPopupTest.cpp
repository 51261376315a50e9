/*
 * Sends a popup's show and hide events to CameraFreezeOnPopup within one frame and checks that the
 * camera still draws to the screen and no render texture is left.
 */
#include <gtest/gtest.h>

#include "Vornhollow/Scripts/view/CameraFreezeOnPopup.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {
namespace {

class CameraFreezeOnPopupTest : public testing::Test {
protected:
    void SetUp() override { mw::Engine::Reset(); }
    void TearDown() override { mw::Engine::Reset(); }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) mw::Engine::Frame(1.0 / 30, 0, 0, 0);
    }
    static EventData Payload(int value) { return EventData(std::any(value)); }
};

TEST_F(CameraFreezeOnPopupTest, APopupShownAndHiddenInOneFrameLeavesTheCameraOnTheScreen) {
    auto& cameraObject = mw::GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<mw::Camera>();
    auto& freeze = mw::GameObject::Create("PopupCanvas").AddComponent<CameraFreezeOnPopup>();
    // The component has its camera only after this frame, so the events must not come sooner.
    Frames(1);
    ASSERT_EQ(freeze.mainCam, &camera);

    freeze.FreezeCamera(Payload(1));
    freeze.FreezeCamera(Payload(0));
    // These frames give work put off by the show a chance to run. If the hide did not cancel it,
    // the camera could end up drawing into a texture with no popup open.
    Frames(3);
    EXPECT_EQ(camera.targetTexture, nullptr);
    EXPECT_EQ(freeze.rt, nullptr);
}

}  // namespace
}  // namespace Vornhollow
