/*
 * Takes popups through start, show, replacement and hide, and checks their content, the camera,
 * the events and the static modalPopup slot that names the open one. A popup is built first and
 * then needs a frame: only its start hides the content, equips the cancel control and registers
 * the instance of its class. After that, Show and Hide take effect within the call, so most
 * results are read without another frame.
 */
#include <gtest/gtest.h>

#include "Vornhollow/GameFrames.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/view/Popup.h"
#include "engine/Engine.h"
#include "engine/core/Failure.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Vornhollow {
namespace {

using test::Frames;

// A popup that closes by hiding, and counts how often it was asked to close.
class CountingPopup : public Popup<CountingPopup> {
public:
    // Tells a close through the popup's own operation from a plain Hide, which leaves this count
    // alone.
    int closes = 0;
    void OnCloseButton() override {
        ++closes;
        Hide();
    }
};

class DefaultPopupTest : public testing::Test {
protected:
    void SetUp() override {
        mw::Engine::Reset();
        DefaultPopup::modalPopup = {};
    }
    void TearDown() override {
        // The slot is static and outlives the scene, so it is emptied before the reset removes the
        // popup it may refer to.
        DefaultPopup::modalPopup = {};
        mw::Engine::Reset();
    }

    // With withCancel false the cancelButton reference stays empty, which is the case of a popup
    // that has no cancel control at all.
    static CountingPopup& MakePopup(const std::string& name, bool withCancel = true) {
        auto& object = mw::GameObject::Create(name);
        auto& content = mw::GameObject::Create("Content", &object);
        content.AddComponent<mw::RectTransform>();
        auto& popup = object.AddComponent<CountingPopup>();
        popup.content = mw::Ref<mw::GameObject>(&content);
        if (withCancel) popup.cancelButton = mw::Ref<mw::GameObject>(&mw::GameObject::Create("Close", &content));
        return popup;
    }
    static bool Shown(const DefaultPopup& popup) { return popup.content->activeSelf(); }
};

TEST_F(DefaultPopupTest, ContentStartsHiddenAndTheCancelButtonCloses) {
    auto& popup = MakePopup("A");
    Frames();
    EXPECT_FALSE(Shown(popup));
    popup.Show();
    EXPECT_TRUE(Shown(popup));
    EXPECT_EQ(popup.content->transform().localScale(), DefaultPopup::PopupContentScaling);

    auto* button = popup.cancelButton->GetComponent<mw::Button>();
    ASSERT_NE(button, nullptr) << "a cancel control gets a button when it has none";
    // The click runs the whole chain: the button calls OnCloseButton, that calls Hide, and Hide
    // turns the content off and empties the modal slot.
    button->onClick.Invoke();
    EXPECT_EQ(popup.closes, 1);
    EXPECT_FALSE(Shown(popup));
    EXPECT_FALSE(DefaultPopup::modalPopup);
}

TEST_F(DefaultPopupTest, ShowingAnotherClosesTheOpenOneThroughItsCloseOperation) {
    auto& a = MakePopup("A");
    auto& b = MakePopup("B");
    Frames();
    std::vector<int> events;
    ScreenProxy::instance().StartListening(ScreenProxy::EVENT_SHOW_POPUP,
                                           [&](const EventData& ed) { events.push_back(ed.DataInt()); });
    a.Show();
    // Opening A has already sent an event, so the list is cleared to hold only what b.Show()
    // causes.
    events.clear();
    b.Show();
    EXPECT_EQ(events, (std::vector<int>{0, 1})) << "A closes, then B opens, in the same call";
    EXPECT_EQ(a.closes, 1);
    EXPECT_FALSE(Shown(a));
    EXPECT_TRUE(Shown(b));
    EXPECT_EQ(DefaultPopup::modalPopup, &b);

    // Showing the modal one again closes it through its own operation and opens it again.
    b.Show();
    EXPECT_EQ(b.closes, 1);
    EXPECT_TRUE(Shown(b));
    EXPECT_EQ(DefaultPopup::modalPopup, &b);
}

TEST_F(DefaultPopupTest, HidingAPopupThatIsNotModalLeavesTheSlotAlone) {
    auto& a = MakePopup("A");
    auto& b = MakePopup("B");
    Frames();
    a.Show();
    // Hide may empty the slot only if it holds the popup being hidden. Otherwise A would stay on
    // screen without being modal, and the next Show would not know to close it.
    b.Hide();
    EXPECT_EQ(DefaultPopup::modalPopup, &a);
    EXPECT_TRUE(Shown(a));
}

TEST_F(DefaultPopupTest, StartingMakesThePopupItsClasssInstance) {
    // The instance is static and may still be set from another test. The check before the first
    // frame shows that building a popup does not register it; its start does.
    CountingPopup::instance = {};
    auto& popup = MakePopup("A");
    EXPECT_FALSE(CountingPopup::instance);
    Frames();
    EXPECT_EQ(CountingPopup::instance, &popup);
    mw::GameObject::Destroy(popup.gameObject());
    Frames();
    EXPECT_FALSE(CountingPopup::instance);
}

// A popup that skips Popup<Self> would have no instance to be opened through: its start fails instead.
TEST_F(DefaultPopupTest, APopupWithoutAnInstanceFailsAtItsStart) {
    auto& popup = mw::GameObject::Create("Plain").AddComponent<DefaultPopup>();
    EXPECT_THROW(popup.OnCloseButton(), std::logic_error);
    // The exception of the failing start does not leave Frames; it is counted instead. The count
    // is cleared first so that exactly this one failure shows.
    mw::Failure::ResetCount();
    Frames();
    EXPECT_EQ(mw::Failure::Count(), 1);
}

TEST_F(DefaultPopupTest, HasActiveCancelButtonFollowsTheButtonsOwnFlag) {
    auto& with = MakePopup("With");
    auto& without = MakePopup("Without", false);
    Frames();
    // Neither popup has been shown, so the content around the button is inactive, and the answer
    // is still true: the state of the parents does not count.
    EXPECT_TRUE(with.HasActiveCancelButton());
    with.cancelButton->SetActive(false);
    EXPECT_FALSE(with.HasActiveCancelButton());
    EXPECT_FALSE(without.HasActiveCancelButton());
}

TEST_F(DefaultPopupTest, ATickUpdateRunsEverySecondAndOnlyTheLastOneStays) {
    auto& popup = MakePopup("A");
    Frames();
    int first = 0;
    int second = 0;
    popup.StartTickUpdate([&] { ++first; });
    // Starting a second update replaces the first, which is why the first counter stays at 0 to
    // the end.
    popup.StartTickUpdate([&] { ++second; });
    Frames(29);
    EXPECT_EQ(second, 0) << "the first run waits one delay";
    // The counts fit thirty frames to a second: 29 fall just short of the first run, and 91 in all
    // reach the third but not the fourth.
    Frames(62);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 3);

    popup.Show();  // showing stops the refresh
    EXPECT_FALSE(popup.ticking());
    Frames(60);
    EXPECT_EQ(second, 3);
}

TEST_F(DefaultPopupTest, TheCameraFlagIsNoCounter) {
    auto& cameraObject = mw::GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<mw::Camera>();
    ScreenProxy::instance().mainCamera = mw::Ref<mw::Camera>(&camera);
    auto& popup = MakePopup("A");
    popup.hideCameraOnShow = true;
    Frames();

    popup.Show();
    EXPECT_FALSE(camera.enabled());
    // Show has already switched the camera off, so this is a second disable. With a counter a
    // single EnableCam would leave it off; here it is enough.
    popup.DisableCam();
    popup.EnableCam();
    EXPECT_TRUE(camera.enabled());
    EXPECT_FALSE(popup.camDisabled());

    // The popup is still modal, so this Show first closes it and then opens it again. One Hide
    // must still bring the camera back.
    popup.Show();
    popup.Hide();
    EXPECT_TRUE(camera.enabled());
}

TEST_F(DefaultPopupTest, ConstantWidthGivesANarrowColumnThatOverhangsItsParent) {
    auto& popup = MakePopup("A");
    popup.constantWidth = true;
    // Without content scaling the scale stays at 1 instead of PopupContentScaling, as the last
    // check shows.
    popup.scaleContent = false;
    Frames();
    popup.Show();
    const auto& rect = *popup.content->GetComponent<mw::RectTransform>();
    EXPECT_EQ(rect.anchorMin, mw::Vec2(0.5f, 0));
    EXPECT_EQ(rect.anchorMax, mw::Vec2(0.5f, 1));
    // Both x anchors sit at the middle, so sizeDelta.x is the width itself. Vertically the anchors
    // span the parent and the offsets add 100 at either end: in a parent 1000 high the column is
    // 1200 high.
    EXPECT_FLOAT_EQ(rect.sizeDelta.x, 800);
    EXPECT_FLOAT_EQ(rect.offsetMax().y, 100);
    EXPECT_FLOAT_EQ(rect.offsetMin().y, -100);
    EXPECT_EQ(popup.content->transform().localScale(), mw::Vec3(1));
}

TEST_F(DefaultPopupTest, EnableButtonFadesAndLocksEveryButtonInside) {
    auto& object = mw::GameObject::Create("Buy");
    auto& button = object.AddComponent<mw::Button>();
    // The method is static and takes a plain object, so no popup is needed here.
    DefaultPopup::EnableButton(object, false);
    EXPECT_FALSE(button.enabled());
    DefaultPopup::EnableButton(object, true);
    EXPECT_TRUE(button.enabled());
}

}  // namespace
}  // namespace Vornhollow
