#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

// What every popup must be on every screen: inside the notch-free window, every text whole at a readable size, and
// every button big enough for a finger.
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

/// Every text below `root` is translated and fits its box at a readable size, and `box` lies inside the notch-free
/// window.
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

/// At least 120 canvas units high.
inline void ExpectTappable(const mw::GameObject& button) {
    const auto rect = button.GetComponent<mw::RectTransform>()->CanvasRect();
    EXPECT_GE((rect.max - rect.min).y, 120) << button.name() << " is too small to tap";
}

}  // namespace Vornhollow::look
