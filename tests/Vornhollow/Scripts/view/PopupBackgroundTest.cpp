/*
 * Checks the backdrop behind popups: its fade, its reaction to popup and pause events, and the
 * press that closes the open popup. The picture and the button are switched separately, because
 * presses must stop as soon as a popup closes while the picture is still fading. Some tests call
 * the handlers directly with a payload of 1 for shown and 0 for hidden, and one goes through
 * ScreenProxy to cover the listening as well.
 */
#include <gtest/gtest.h>

#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/view/Popup.h"
#include "Vornhollow/Scripts/view/PopupBackground.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"

namespace Vornhollow {
namespace {

class ClosingPopup : public Popup<ClosingPopup> {
public:
    int closes = 0;
    void OnCloseButton() override {
        ++closes;
        Hide();
    }
};

class PopupBackgroundTest : public testing::Test {
protected:
    void SetUp() override {
        mw::Engine::Reset();
        // The modal slot is static, so a popup from another test could otherwise be the one a
        // press closes.
        DefaultPopup::modalPopup = {};
        auto& object = mw::GameObject::Create("Backdrop");
        image = &object.AddComponent<mw::Panel>();
        image->color.a = 0;
        button = &object.AddComponent<mw::Button>();
        // The panel and the button are added first, so both are there when the backdrop starts.
        // The frame after that runs its start, which leaves both disabled.
        backdrop = &object.AddComponent<PopupBackground>();
        Frames();
    }
    void TearDown() override {
        DefaultPopup::modalPopup = {};
        mw::Engine::Reset();
    }
    static void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) mw::Engine::Frame(1.0 / 30, 0, 0, 0);
    }
    static EventData Payload(int value) { return EventData(std::any(value)); }

    mw::Panel* image = nullptr;
    mw::Button* button = nullptr;
    PopupBackground* backdrop = nullptr;
};

TEST_F(PopupBackgroundTest, FadesInWhileAPopupIsOpenAndOutAfter) {
    EXPECT_FALSE(image->enabled());
    EXPECT_FALSE(button->enabled());

    backdrop->OnShowPopup(Payload(1));
    EXPECT_TRUE(image->enabled());
    EXPECT_TRUE(button->enabled());
    // Twelve frames are 0.4 s, long enough for the fade to reach its final alpha.
    Frames(12);
    EXPECT_FLOAT_EQ(image->color.a, PopupBackground::kShownAlpha);

    backdrop->OnShowPopup(Payload(0));
    EXPECT_FALSE(button->enabled()) << "presses stop at once";
    EXPECT_TRUE(image->enabled()) << "the picture stays for its fade";
    Frames(12);
    EXPECT_FLOAT_EQ(image->color.a, 0);
    EXPECT_FALSE(image->enabled());
}

TEST_F(PopupBackgroundTest, FollowsTheScreenModelsPopupEvents) {
    ScreenProxy::instance().ShowPopup(true);
    EXPECT_TRUE(image->enabled());
    EXPECT_TRUE(backdrop->shown());
    // This event means the running fades are gone, so none is left to switch the picture off at
    // its end. The handler has to do it at once.
    ScreenProxy::instance().TriggerEvent(ScreenProxy::EVENT_DESTROYED_TWEENS);
    EXPECT_FALSE(image->enabled());
    EXPECT_FALSE(backdrop->shown());
}

TEST_F(PopupBackgroundTest, ClosingAndOpeningInOneFrameEndsShown) {
    backdrop->OnShowPopup(Payload(1));
    Frames(12);
    backdrop->OnShowPopup(Payload(0));
    // The fade-out begun one line earlier ends by disabling the picture. If showing again did not
    // cancel it, the backdrop would vanish under an open popup.
    backdrop->OnShowPopup(Payload(1));
    Frames(12);
    EXPECT_TRUE(image->enabled());
    EXPECT_FLOAT_EQ(image->color.a, PopupBackground::kShownAlpha);
}

TEST_F(PopupBackgroundTest, APauseSwitchesThePictureOffAndTheNextShowBringsItBack) {
    backdrop->OnShowPopup(Payload(1));
    backdrop->OnDestroyedTweens(EventData::EMPTY());
    EXPECT_FALSE(image->enabled());
    // The shown state has to drop along with the picture, so that the next show event counts as a
    // new one and enables it again.
    EXPECT_FALSE(backdrop->shown());
    backdrop->OnShowPopup(Payload(1));
    EXPECT_TRUE(image->enabled());
}

TEST_F(PopupBackgroundTest, APressClosesTheModalPopupThroughItsCancelButtonEvenWhenHidden) {
    backdrop->OnClickBg();  // no popup: nothing

    auto& object = mw::GameObject::Create("Popup");
    auto& content = mw::GameObject::Create("Content", &object);
    auto& cancel = mw::GameObject::Create("Close", &content);
    auto& popup = object.AddComponent<ClosingPopup>();
    popup.content = mw::Ref<mw::GameObject>(&content);
    popup.cancelButton = mw::Ref<mw::GameObject>(&cancel);
    Frames();
    popup.Show();
    // Switched off after Show, the cancel control still has its button. The press on the backdrop
    // goes through it without asking whether it is active, which is where it differs from the back
    // key.
    cancel.SetActive(false);
    EXPECT_FALSE(popup.HasActiveCancelButton()) << "so the back key would leave it open";

    backdrop->OnClickBg();
    // The count shows that the popup closed through its own OnCloseButton, whose Hide also emptied
    // the modal slot.
    EXPECT_EQ(popup.closes, 1);
    EXPECT_FALSE(DefaultPopup::modalPopup);
}

}  // namespace
}  // namespace Vornhollow
