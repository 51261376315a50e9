#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "engine/scene/Component.h"

namespace mw {

/// Lets a panel laid out for the portrait reference grow on a canvas wider than that reference, such as a window held
/// sideways or a monitor, where it would otherwise keep its phone size in a large room and its text would look small.
/// It scales its object about the pivot by as much as the canvas is wider than the reference, but never past
/// `maxScale` nor, with `keepInside`, so far that the panel leaves the canvas less `margin` units on any side; on a
/// canvas no wider than the reference, or where even its laid-out size does not fit, it keeps its own size. Bars that
/// span the canvas's height leave `keepInside` off and scale from the edge they hang on.
class RoomScale : public Component {
public:
    float maxScale = 1.75f;
    float margin = 60;
    bool keepInside = true;

    std::string_view TypeName() const override { return "RoomScale"; }
    /// Takes the scale that suits the room. The canvas's layout calls it once it has placed the object, before its
    /// children, so that a popup has its size from its first frame on.
    void Fit();

    BOOST_DESCRIBE_CLASS(RoomScale, (Component), (maxScale, margin, keepInside), (), ())

private:
    void SetScale(float scale);
};

}  // namespace mw
