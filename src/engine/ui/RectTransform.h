#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace mw {

/// The rectangle of an interface object inside its parent's: anchors mark a part of the parent's rectangle (0 to 1,
/// y up), the size adds to the distance between the anchors, and the pivot, the point the object's transform sits at
/// and scales about, is placed `anchoredPosition` away from the same share of the anchors. The canvas's layout sets the
/// transform's local position from these every frame, so move an interface object through them, not its position.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    Vec2 anchoredPosition{0, 0};

    std::string_view TypeName() const override { return "RectTransform"; }

    /// The lower left corner relative to the lower left anchor, and the upper right one relative to the upper right.
    Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 offsetMax() const { return anchoredPosition + sizeDelta * (Vec2(1) - pivot); }
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);
    /// Stretches between the anchors, `inset` in from them on every side.
    void Stretch(float inset = 0);
    /// Makes the size on one axis (0 for x) `size`, whatever the anchors.
    void SetSize(int axis, float size);

    /// The rectangle relative to the pivot, as the last layout found it.
    const Rect& rect() const { return rect_; }
    /// Whether a layout has placed it yet; until then rect() is only a guess from the size.
    bool placed() const { return placed_; }
    /// The rectangle on its canvas, after the scales of it and its ancestors.
    Rect CanvasRect() const;
    /// Its size when nothing stretches it: the size delta on axes whose anchors meet, else the last laid out size.
    Vec2 FixedSize() const;

    /// Where Place would put it in `parent`: the rectangle in the parent's space, without moving anything.
    Rect RectIn(const Rect& parent) const;
    /// Places it in `parent`, its parent's rectangle relative to the parent's pivot, and moves the transform there.
    void Place(const Rect& parent);
    /// Puts it at `target` (in the same space as Place's parent) by setting its anchors to the lower left of `parent`.
    void PlaceAt(const Rect& parent, const Rect& target);

    BOOST_DESCRIBE_CLASS(RectTransform, (Component), (anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition), (), ())

private:
    Rect rect_{{-50, -50}, {50, 50}};
    bool placed_ = false;
};

}  // namespace mw
