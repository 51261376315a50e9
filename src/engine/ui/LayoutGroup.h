#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace mw {

class GameObject;

/// The base of rows, columns and grids: they place their active children, and can size themselves to them. The
/// canvas lays out from the root down, and a group asks its children's preferred sizes from the leaves up.
class LayoutGroup : public Component {
public:
    /// Left, right, top, bottom.
    Vec4 padding{0, 0, 0, 0};
    float spacing = 0;
    /// Where the children sit in the room they leave: 0 at the left or bottom, 1 at the right or top.
    Vec2 childAlignment{0, 1};
    /// Children take their preferred sizes, and along the group's axis share out the room left over by their
    /// flexible shares; otherwise they keep their own sizes.
    bool sizeChildren = false;
    /// Across the axis, children fill the group.
    bool stretchChildren = false;
    /// The group's own width or height follows what its children need.
    bool fitWidth = false;
    bool fitHeight = false;

    /// What the group needs for its children, padding included.
    virtual Vec2 Preferred() const = 0;
    /// Places the children in `own`, the group's rectangle relative to its pivot.
    virtual void Arrange(const Rect& own) = 0;

    /// The size the layout reads for any object: a LayoutElement's, a group's, a graphic's, or its own fixed one.
    static Vec2 PreferredOf(const GameObject& object);
    /// The children that the group places, in a list that the group keeps (and refills at the next call), so that a
    /// layout in every frame allocates nothing.
    const std::vector<GameObject*>& Placed() const;

    BOOST_DESCRIBE_CLASS(LayoutGroup, (Component),
                         (padding, spacing, childAlignment, sizeChildren, stretchChildren, fitWidth, fitHeight), (), ())

protected:
    /// The size of a child on `axis` as the group sets it, before any flexible share.
    float ChildSize(const GameObject& child, int axis, bool sized) const;

private:
    mutable std::vector<GameObject*> placed_;
};

}  // namespace mw
