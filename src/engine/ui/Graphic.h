#pragma once

#include <boost/describe/class.hpp>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace mw {

class UiRenderer;

/// What the canvas knows of a graphic when it draws it.
struct GraphicDraw {
    Rect rect;        // on the canvas
    float scale = 1;  // of the object and its ancestors
    Color tint;       // from the buttons above it
    bool pressed = false;
};

/// The base of everything an interface object shows. The canvas draws graphics in the order of the hierarchy, so a
/// child covers its parent and a later sibling an earlier one, and the last one drawn under a point takes the press.
class Graphic : public Component {
public:
    Color color;
    /// Whether presses stop at it; text on a button usually lets them through to the button.
    bool raycastTarget = true;

    virtual void Draw(UiRenderer& renderer, const GraphicDraw& draw) = 0;
    /// The size it would take if nothing constrained it, for rows and columns that size themselves.
    virtual Vec2 PreferredSize() const;

    BOOST_DESCRIBE_CLASS(Graphic, (Component), (color, raycastTarget), (), ())
};

}  // namespace mw
