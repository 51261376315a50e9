#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace mw {

/// Tells rows, columns and grids more about one of their children than its own size says.
class LayoutElement : public Component {
public:
    /// Below 0 on an axis, the object's own preferred size counts.
    Vec2 preferredSize{-1, -1};
    /// Shares of the room that a row or column that sizes its children has left over.
    Vec2 flexible{0, 0};
    /// Leaves the object where its own anchors put it.
    bool ignoreLayout = false;

    std::string_view TypeName() const override { return "LayoutElement"; }

    BOOST_DESCRIBE_CLASS(LayoutElement, (Component), (preferredSize, flexible, ignoreLayout), (), ())
};

}  // namespace mw
