#pragma once

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../engine/ui/OffscreenGl.h"
#include "Vornhollow/GameReset.h"
#include "Vornhollow/Scripts/view/DefaultPopup.h"
#include "Vornhollow/Scripts/view/PopupBackground.h"
#include "Vornhollow/TestContent.h"
#include "engine/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Translations.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

// What every popup must be on every screen: inside the notch-free window, every text translated and whole at a
// readable size, and every button big enough for a finger; and the offscreen window the look tests draw it in.
namespace Vornhollow::look {

struct Look {
    int width;
    int height;
    float notchTop;  // pixels that the notch and the home bar take
    float notchBottom;
    const char* language;
};

/// The screens and languages the game ships for: portrait and landscape phones and desktops.
inline auto Screens() {
    return testing::Values(Look{720, 1280, 0, 0, "en"}, Look{1080, 2400, 120, 60, "de"}, Look{1280, 720, 0, 0, "ru"},
                           Look{2560, 1440, 0, 0, "fr"}, Look{720, 1280, 0, 0, "ru"}, Look{1080, 2400, 120, 60, "es"});
}

inline std::string Name(const testing::TestParamInfo<Look>& info) {
    return std::string(info.param.language) + "_" + std::to_string(info.param.width) + "x" +
           std::to_string(info.param.height);
}

/// Every text below `root` is translated and fits its box at a readable size.
inline void ExpectTextsWhole(mw::GameObject& root) {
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

/// Every text below `root` is whole, as ExpectTextsWhole says, and `box` lies inside the notch-free window.
inline void ExpectWhole(mw::GameObject& root, mw::GameObject& box) {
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

/// Takes presses over at least 160 canvas units each way, by its touch area where its picture is smaller: 44 CSS
/// pixels on a phone 390 pixels across.
inline void ExpectTappable(const mw::GameObject& button) {
    const auto rect = button.GetComponent<mw::RectTransform>()->CanvasRect();
    const auto* press = button.GetComponent<mw::Button>();
    const auto size = (press ? press->TouchArea(rect) : rect).Size();
    EXPECT_GE(std::min(size.x, size.y), 160)
        << button.name() << " is too small to tap (" << size.x << " x " << size.y << ")";
}

/// An offscreen window of one look's size with the interface installed over the test content and the texts in the
/// look's language.
class Stage {
public:
    /// False when the machine gives no GL context; `Why()` says why.
    bool Open(const Look& look) {
        look_ = look;
        gl_ = std::make_unique<mw::test::OffscreenGl>(look.width, look.height);
        if (!gl_->Ready()) return false;
        DefaultPopup::modalPopup = {};
        mw::Screen::Set(look.width, look.height, 1,
                        {{0, look.notchBottom}, {static_cast<float>(look.width), look.height - look.notchTop}});
        mw::UiSystem::Install();
        EXPECT_TRUE(UseTestContent(look.language));
        return true;
    }
    void Close() {
        DefaultPopup::modalPopup = {};
        if (gl_ && gl_->Ready()) mw::UiSystem::Uninstall();
    }
    std::string Why() const { return gl_->Why(); }
    mw::test::OffscreenGl& gl() { return *gl_; }

    void Draw() {
        gl_->Clear(0x9CD158);
        mw::Engine::Frame(1.0 / 30, 0, gl_->Width(), gl_->Height());
    }
    /// Reads what was drawn and, with MARROWICK_SNAPSHOTS set, leaves it there as a PNG.
    void Snapshot(const std::string& name) {
        gl_->Read();
        const char* folder = std::getenv("MARROWICK_SNAPSHOTS");
        if (!folder) return;
        gl_->SavePng(std::string(folder) + "/" + name + "." + look_.language + "." + std::to_string(look_.width) + "x" +
                     std::to_string(look_.height) + ".png");
    }

private:
    Look look_{};
    std::unique_ptr<mw::test::OffscreenGl> gl_;
};

}  // namespace Vornhollow::look

namespace Vornhollow {

/// The popup layer and the overlays drawn from their screen files on one screen and in one language.
class PopupLookTest : public testing::TestWithParam<look::Look> {
protected:
    void SetUp() override {
        test::ResetGame();
        if (!stage_.Open(GetParam())) GTEST_SKIP() << stage_.Why();
        gl_ = &stage_.gl();
        mw::SceneFiles::Build("screens/popups/PopupCanvas.xml");
        mw::SceneFiles::Build("screens/overlays/Overlays.xml");
        Draw();
    }
    void TearDown() override {
        stage_.Close();
        test::ResetGame();
    }

    static std::string Text(const char* key) { return *mw::Translations::Get().Find(key); }
    void Draw() { stage_.Draw(); }
    /// Dims the city behind a shown popup and lets its tweens run out.
    void Settle(DefaultPopup& popup) {
        for (auto* background : popup.gameObject()
                                    .GetComponentInParent<mw::Canvas>()
                                    ->gameObject()
                                    .GetComponentsInChildren<PopupBackground>())
            background->OnShowPopup(EventData(std::any(1)));
        for (int i = 0; i < 12; ++i) Draw();
    }
    void Snapshot(const std::string& name) { stage_.Snapshot(name); }

    look::Stage stage_;
    mw::test::OffscreenGl* gl_ = nullptr;
};

}  // namespace Vornhollow
