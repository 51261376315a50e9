#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../engine/ui/OffscreenGl.h"
#include "Vornhollow/Scripts/view/DefaultPopup.h"
#include "engine/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Translations.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Vornhollow {

/// A screen, its notches and the language of the texts.
struct Look {
    int width;
    int height;
    float notchTop;  // pixels that the notch and the home bar take
    float notchBottom;
    const char* language;
};

/// Screens drawn from their files into an offscreen window of the look's size, in its language. With
/// MARROWICK_SNAPSHOTS set, Snapshot leaves a PNG of what was drawn there.
class ScreenLookTest : public testing::TestWithParam<Look> {
protected:
    void SetUp() override {
        const Look& look = GetParam();
        gl_ = std::make_unique<mw::test::OffscreenGl>(look.width, look.height);
        if (!gl_->Ready()) GTEST_SKIP() << gl_->Why();
        mw::Engine::Reset();
        DefaultPopup::modalPopup = {};
        mw::Resources::SetRoot(MARROWICK_TEST_CONTENT);
        mw::Screen::Set(look.width, look.height, 1,
                        {{0, look.notchBottom}, {static_cast<float>(look.width), look.height - look.notchTop}});
        mw::UiSystem::Install();
        auto& texts = mw::Translations::Get();
        texts.Clear();
        texts.LoadFolder();
        ASSERT_TRUE(texts.SetLanguage(look.language));
        mw::SceneFiles::ClearCache();
    }
    void TearDown() override {
        DefaultPopup::modalPopup = {};
        if (!gl_ || !gl_->Ready()) return;
        mw::UiSystem::Uninstall();
        mw::Engine::Reset();
    }

    static std::string Text(const char* key) { return *mw::Translations::Get().Find(key); }
    void Draw() {
        gl_->Clear(0x9CD158);
        mw::Engine::Frame(1.0 / 30, mw::Time::UnixNow(), gl_->Width(), gl_->Height());
    }
    void Snapshot(const std::string& name) {
        gl_->Read();
        const char* folder = std::getenv("MARROWICK_SNAPSHOTS");
        if (!folder) return;
        const Look& look = GetParam();
        gl_->SavePng(std::string(folder) + "/" + name + "." + look.language + "." + std::to_string(look.width) + "x" +
                     std::to_string(look.height) + ".png");
    }

    /// Every text below `root` fits its box at a readable size, and `box` lies inside the notch-free window.
    static void ExpectWhole(mw::GameObject& root, mw::GameObject& box) {
        const auto* canvas = root.GetComponentInParent<mw::Canvas>();
        ASSERT_NE(canvas, nullptr);
        const auto insets = canvas->SafeInsets();
        const mw::Rect safe{{0, insets[1]}, {canvas->size().x, canvas->size().y - insets[0]}};
        const auto rect = box.GetComponent<mw::RectTransform>()->CanvasRect();
        EXPECT_GE(rect.min.x, safe.min.x);
        EXPECT_GE(rect.min.y, safe.min.y);
        EXPECT_LE(rect.max.x, safe.max.x);
        EXPECT_LE(rect.max.y, safe.max.y);
        for (auto* label : root.GetComponentsInChildren<mw::Label>()) {
            if (label->text().empty()) continue;
            const auto& own = label->GetComponent<mw::RectTransform>()->rect();
            const auto& layout = label->LayoutFor(own.max - own.min);
            EXPECT_TRUE(layout.fits) << label->gameObject().name() << " cuts \"" << label->text() << "\"";
            EXPECT_GE(layout.size, 30) << label->gameObject().name() << " shrinks \"" << label->text() << "\"";
        }
    }
    /// A control a finger can hit: at least 120 canvas units on each side.
    static void ExpectTappable(const mw::GameObject& control) {
        const auto rect = control.GetComponent<mw::RectTransform>()->CanvasRect();
        EXPECT_GE((rect.max - rect.min).x, 120) << control.name() << " is too narrow to tap";
        EXPECT_GE((rect.max - rect.min).y, 120) << control.name() << " is too small to tap";
    }

    std::unique_ptr<mw::test::OffscreenGl> gl_;
};

/// The screens and languages the game ships for.
inline auto ShippedLooks() {
    return testing::Values(Look{720, 1280, 0, 0, "en"}, Look{1080, 2400, 120, 60, "de"}, Look{1280, 720, 0, 0, "ru"},
                           Look{2560, 1440, 0, 0, "fr"}, Look{720, 1280, 0, 0, "ru"}, Look{1080, 2400, 120, 60, "es"});
}
inline std::string LookName(const testing::TestParamInfo<Look>& info) {
    return std::string(info.param.language) + "_" + std::to_string(info.param.width) + "x" +
           std::to_string(info.param.height);
}

}  // namespace Vornhollow
