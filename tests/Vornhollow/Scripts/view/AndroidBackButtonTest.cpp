/*
 * Presses the back key through the engine's input and counts the actions waiting in ScreenProxy's
 * ExecuteWhenNoPopupIsPresent. A press before allProxiesSetup is set queues nothing, and a second
 * press while the question waits adds no second entry.
 */
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/view/AndroidBackButton.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Input.h"
#include "engine/scene/SceneTestSupport.h"

namespace Vornhollow {
namespace {

class AndroidBackButtonTest : public mw::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The proxy is a shared instance, so entries left by an earlier test would spoil the
        // counts.
        screen.ExecuteWhenNoPopupIsPresent.clear();
        mw::GameObject::Create("Root").AddComponent<AndroidBackButton>();
    }
    void Back() {
        mw::Input::KeyDown(mw::Key::Back);
        Frames();
    }

    ScreenProxy& screen = ScreenProxy::instance();
};

TEST_F(AndroidBackButtonTest, TheQuitQuestionWaitsOnceAndOnlyOnceTheGameIsSetUp) {
    PlayerProxy::instance().allProxiesSetup = false;
    Back();
    EXPECT_TRUE(screen.ExecuteWhenNoPopupIsPresent.empty());
    PlayerProxy::instance().allProxiesSetup = true;
    Back();
    Back();
    EXPECT_EQ(screen.ExecuteWhenNoPopupIsPresent.size(), 1u);
    Frames();  // no key this frame
    EXPECT_EQ(screen.ExecuteWhenNoPopupIsPresent.size(), 1u);
}

}  // namespace
}  // namespace Vornhollow
