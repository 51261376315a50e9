#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "engine/ui/Graphic.h"

namespace mw {

/// A rounded rectangle: the face of popups, cards, bars and buttons. A button's lip shows under the face, and the
/// face sinks onto it while the button is held.
class Panel : public Graphic {
public:
    /// Top left, top right, bottom right, bottom left.
    Vec4 radius{0, 0, 0, 0};
    Color outlineColor = kClear;
    float outlineWidth = 0;
    Color lipColor = kClear;
    float lipHeight = 0;

    std::string_view TypeName() const override { return "Panel"; }
    void Draw(UiRenderer& renderer, const GraphicDraw& draw) override;

    BOOST_DESCRIBE_CLASS(Panel, (Graphic), (radius, outlineColor, outlineWidth, lipColor, lipHeight), (), ())
};

}  // namespace mw
