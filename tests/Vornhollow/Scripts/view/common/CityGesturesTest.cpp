/*
 * Checks the city camera's double tap and orbit, and the number format of a short buy button. The
 * fixture resets the engine and empties the shared modal popup before and after a test, because
 * both are static state that outlives it. Taps go straight into DoubleTap::HandleTouch and time
 * passes only through Frames, so the gap between two taps is a count of frames.
 */
#include <gtest/gtest.h>

#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/Popup.h"
#include "Vornhollow/Scripts/view/common/BuyButtonShort.h"
#include "Vornhollow/Scripts/view/common/DoubleTap.h"
#include "Vornhollow/Scripts/view/common/RotateAroundTransform.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TouchCamera.h"
#include "engine/ui/Label.h"

namespace Vornhollow {
namespace {

class CityGesturesTest : public testing::Test {
protected:
    void SetUp() override {
        mw::Engine::Reset();
        DefaultPopup::modalPopup = {};
    }
    void TearDown() override {
        DefaultPopup::modalPopup = {};
        mw::Engine::Reset();
    }
    // A step is a thirtieth of a second, so Frames(30) lets one second pass.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) mw::Engine::Frame(1.0 / 30, 0, 0, 0);
    }
    static void Tap(DoubleTap& tap) {
        tap.HandleTouch(1, mw::PointerPhase::Began);
        tap.HandleTouch(1, mw::PointerPhase::Ended);
    }
};

class ModalPopup : public Popup<ModalPopup> {
public:
    void OnCloseButton() override { Hide(); }
};

TEST_F(CityGesturesTest, TwoQuickTapsZoomInAndTheNextTwoOut) {
    auto& camera = mw::GameObject::Create("Main Camera");
    ScreenProxy::instance().mtc = mw::Ref<mw::TouchCamera>(&camera.AddComponent<mw::TouchCamera>());
    auto& tap = mw::GameObject::Create("Camera").AddComponent<DoubleTap>();
    Frames(1);
    Tap(tap);
    Frames(4);  // 0.13 s
    Tap(tap);
    EXPECT_FALSE(tap.zoomIn) << "zoomed in, so the next one zooms out";

    // A full second keeps the next tap from pairing with an earlier one. The eight frames after it
    // make 8 / 30 = 0.27 s, too long for a double tap, so zoomIn keeps the false that the first
    // pair left.
    Frames(30);
    Tap(tap);
    Frames(8);  // 0.27 s: too slow
    Tap(tap);
    EXPECT_FALSE(tap.zoomIn);
}

TEST_F(CityGesturesTest, TapsWhileAPopupIsOpenDoNothing) {
    auto& tap = mw::GameObject::Create("Camera").AddComponent<DoubleTap>();
    auto& object = mw::GameObject::Create("Popup");
    auto& content = mw::GameObject::Create("Content", &object);
    auto& popup = object.AddComponent<ModalPopup>();
    popup.content = mw::Ref<mw::GameObject>(&content);
    Frames(1);
    popup.Show();
    // With no frame between them these taps are quick enough to pair, so it isn't slowness that
    // leaves zoomIn true.
    Tap(tap);
    Tap(tap);
    EXPECT_TRUE(tap.zoomIn);
}

TEST_F(CityGesturesTest, TheOrbitCirclesThePersonAndLooksAtThem) {
    auto& person = mw::GameObject::Create("Person");
    person.transform().SetPosition({10, 0, 20});
    auto& orbit = mw::GameObject::Create("View").AddComponent<RotateAroundTransform>();
    orbit.Setup(person);
    Frames(1);
    const mw::Vec3 head{10, 1, 20};
    const mw::Vec3 first = orbit.transform().position();
    // The offset (3, 3, 3) has length sqrt(27), about 5.2, measured from a point one unit above
    // the person's position.
    EXPECT_NEAR(glm::length(first - head), glm::length(mw::Vec3(3, 3, 3)), 1e-3f);
    Frames(100);
    // One frame ran before the first position was read and 100 after it, hence 101 steps.
    EXPECT_NEAR(orbit.angle(), 101 * RotateAroundTransform::kDegreesPerFrame, 1e-3f);
    const mw::Vec3 later = orbit.transform().position();
    EXPECT_NEAR(glm::length(later - head), glm::length(first - head), 1e-3f);
    EXPECT_NEAR(later.y, first.y, 1e-3f) << "it turns about the up axis";
    EXPECT_GT(glm::length(later - first), 1);
}

TEST_F(CityGesturesTest, AShortBuyButtonAbbreviatesUpToAMillion) {
    auto& object = mw::GameObject::Create("Buy");
    auto& button = object.AddComponent<BuyButtonShort>();
    button.value = mw::Ref<mw::Label>(&mw::GameObject::Create("Value", &object).AddComponent<mw::Label>());
    // The limit itself still abbreviates; one unit more goes through FormatNumber.
    button.Setup(CurrencyData(Currency::SOFT, 1000000));
    EXPECT_EQ(button.value->text(), PresentationUtil::Abbriviate(1000000));
    button.Setup(CurrencyData(Currency::SOFT, 1000001));
    EXPECT_EQ(button.value->text(), PresentationUtil::FormatNumber(1000001.0f));
}

}  // namespace
}  // namespace Vornhollow
