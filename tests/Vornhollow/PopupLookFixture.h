#pragma once

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../engine/ui/OffscreenGl.h"
#include "Vornhollow/Scripts/view/DefaultPopup.h"
#include "engine/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Translations.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

// The popup layer and the overlays drawn from their screen files on one screen and in one language, with the checks
// that every look test makes: nothing sticks out of the window and no text is cut.
namespace Vornhollow {

struct Look {
    int width;
    int height;
    float notchTop;  // pixels that the notch and the home bar take
    float notchBottom;
    const char* language;
};

class PopupLookTest : public testing::TestWithParam<Look> {
protected:
    void SetUp() override {
        SetUpScreen();
        if (IsSkipped() || HasFatalFailure()) return;
        mw::SceneFiles::Build("screens/popups/PopupCanvas.xml");
        mw::SceneFiles::Build("screens/overlays/Overlays.xml");
        Draw();
    }
    /// The window, the interface and the texts of the look, with no screen built yet.
    void SetUpScreen() {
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
        mw::UiSystem::Uninstall();
        mw::Engine::Reset();
    }

    static std::string Text(const char* key) { return *mw::Translations::Get().Find(key); }
    void Draw() {
        gl_->Clear(0x9CD158);
        mw::Engine::Frame(1.0 / 30, 0, gl_->Width(), gl_->Height());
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
        ExpectTextsWhole(root);
    }
    /// Every text below `root` fits its box at a readable size.
    static void ExpectTextsWhole(mw::GameObject& root) {
        for (auto* label : root.GetComponentsInChildren<mw::Label>()) {
            if (label->text().empty()) continue;
            EXPECT_FALSE(label->text().starts_with('[') && label->text().ends_with(']'))
                << label->gameObject().name() << " shows the raw key " << label->text();
            const auto& own = label->GetComponent<mw::RectTransform>()->rect();
            const auto& layout = label->LayoutFor(own.max - own.min);
            EXPECT_TRUE(layout.fits) << label->gameObject().name() << " cuts \"" << label->text() << "\"";
            EXPECT_GE(layout.size, 30) << label->gameObject().name() << " shrinks \"" << label->text() << "\"";
        }
    }

    /// A finger can hit it: at least 120 units wide and high.
    static void ExpectTappable(mw::GameObject& pressable) {
        const auto rect = pressable.GetComponent<mw::RectTransform>()->CanvasRect();
        const auto size = rect.max - rect.min;
        EXPECT_GE(std::min(size.x, size.y), 120)
            << pressable.name() << " is too small to tap (" << size.x << " x " << size.y << ")";
    }

    std::unique_ptr<mw::test::OffscreenGl> gl_;
};

inline std::string LookName(const testing::TestParamInfo<Look>& info) {
    return std::string(info.param.language) + "_" + std::to_string(info.param.width) + "x" +
           std::to_string(info.param.height);
}

}  // namespace Vornhollow
