/*
 * Tests moving a scroll view to one of its sections, at once or over several frames, and the
 * button that hooks itself up when a camera exists. Navigation writes the content's
 * anchoredPosition.y, which the tests read directly. It advances only when Frames runs, so speed
 * can be checked as distance per frame. The fixture keeps raw pointers to components owned by the
 * engine's scene, valid until the next reset.
 */
#include <gtest/gtest.h>

#include "Vornhollow/Scripts/view/common/EventTriggerButton.h"
#include "Vornhollow/Scripts/view/common/ExtendedScrollView.h"
#include "Vornhollow/Scripts/view/common/MWEventTriggerButton.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace Vornhollow {
namespace {

// A shop list: sections 400 units apart below the content's top.
class ExtendedScrollViewTest : public testing::Test {
protected:
    void SetUp() override {
        mw::Engine::Reset();
        auto& viewObject = mw::GameObject::Create("Shop");
        viewObject.AddComponent<mw::RectTransform>();
        auto& contentObject = mw::GameObject::Create("Content", &viewObject);
        content = &contentObject.AddComponent<mw::RectTransform>();
        for (int i = 0; i < 4; ++i) {
            auto& section = mw::GameObject::Create("Section", &contentObject);
            // The sections lie at y = 0, -400, -800 and -1200. Bringing one to the top means
            // raising the content by the same amount.
            section.transform().SetLocalPosition({0, -400.0f * static_cast<float>(i), 0});
        }
        scroll = &viewObject.AddComponent<mw::ScrollView>();
        // The content is assigned before the extended view is added and before the first frame, so
        // start-up code finds a complete scroll view.
        scroll->content = mw::Ref<mw::RectTransform>(content);
        extended = &viewObject.AddComponent<ExtendedScrollView>();
        // With no canvas to lay it out, the scroll view's own pull back into range would fight the navigation.
        scroll->SetEnabled(false);
        Frames(1);
    }
    void TearDown() override { mw::Engine::Reset(); }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) mw::Engine::Frame(1.0 / 30, 0, 0, 0);
    }

    mw::RectTransform* content = nullptr;
    mw::ScrollView* scroll = nullptr;
    ExtendedScrollView* extended = nullptr;
};

TEST_F(ExtendedScrollViewTest, JumpsAndScrollsASectionToJustBelowTheTop) {
    extended->NavigateToChildIndex(2, true);
    // Section 2 lies 800 down, and 70 units are left free above it: 800 - 70 = 730.
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 800 - 70);

    content->anchoredPosition = {0, 0};
    extended->NavigateToChildIndex(3, false);
    // At 2500 units a second a frame covers about 83, so five frames reach roughly 417 of the 1130
    // needed. Twenty more are plenty, and the tolerance below is one frame's step.
    Frames(5);
    EXPECT_GT(content->anchoredPosition.y, 0);
    EXPECT_LT(content->anchoredPosition.y, 1200 - 70) << "2500 units a second take a while";
    Frames(20);
    EXPECT_NEAR(content->anchoredPosition.y, 1200 - 70, 2500.0f / 30);
    EXPECT_FALSE(extended->navigating());
}

TEST_F(ExtendedScrollViewTest, ADragStopsTheScroll) {
    content->anchoredPosition = {0, 0};
    extended->NavigateToChildIndex(3, false);
    // Three frames cover about 250 of 1130 units, so the drag begins while the scroll is still
    // under way.
    Frames(3);
    scroll->onBeginDrag.Invoke();
    const float where = content->anchoredPosition.y;
    Frames(10);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, where);
}

TEST_F(ExtendedScrollViewTest, PressesAreHandedToTheCityOnlyOnceThereIsACamera) {
    auto& without = mw::GameObject::Create("Early").AddComponent<MWEventTriggerButton>();
    Frames(1);
    EXPECT_FALSE(without.eventAdded());

    auto& camera = mw::GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<mw::Camera>();
    // Made after the camera is complete, so this button's first frame already finds it.
    auto& with = mw::GameObject::Create("Late").AddComponent<MWEventTriggerButton>();
    Frames(1);
    EXPECT_TRUE(with.eventAdded());
    EXPECT_NE(with.gameObject().GetComponent<EventTriggerButton>(), nullptr);
}

}  // namespace
}  // namespace Vornhollow
