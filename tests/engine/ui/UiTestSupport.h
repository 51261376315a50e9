#pragma once

#include <ostream>
#include <string>

#include "../scene/SceneTestSupport.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace mw {

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << "(" << rect.min.x << ", " << rect.min.y << ") to (" << rect.max.x << ", " << rect.max.y << ")";
}

}  // namespace mw

namespace mw::test {

/// A portrait window of 720 x 1280 pixels, so one canvas unit is half a pixel, with a canvas in it.
class UiTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Resources::SetRoot(MARROWICK_TEST_CONTENT);
        Screen::Set(720, 1280);
        UiSystem::Install();
        canvasObject_ = &GameObject::Create("Canvas");
        canvas_ = &canvasObject_->AddComponent<Canvas>();
    }
    void TearDown() override {
        UiSystem::Uninstall();
        SceneTest::TearDown();
    }

    /// A child with a rectangle: anchored at its parent's lower left, `min` to `max` in the parent's units.
    static GameObject& Box(GameObject& parent, std::string name, Vec2 min, Vec2 max) {
        GameObject& object = GameObject::Create(std::move(name), &parent);
        auto& rect = object.AddComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.pivot = {0, 0};
        rect.anchoredPosition = min;
        rect.sizeDelta = max - min;
        return object;
    }
    static RectTransform& RectOf(GameObject& object) { return *object.GetComponent<RectTransform>(); }

    GameObject* canvasObject_ = nullptr;
    Canvas* canvas_ = nullptr;
};

}  // namespace mw::test
