/*
 * Lays children out in a row or a column with the same code: axis_ indexes the vectors along the
 * run, and 1 - axis_ across it. Preferred adds sizes up along the axis and takes the largest
 * across. Arrange measures the children, replaces or widens those sizes when there are shares to
 * give, then moves a cursor from child to child and places each one.
 */
#include "engine/ui/LinearLayout.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace mw {

MW_REGISTER_COMPONENT(RowLayout);
MW_REGISTER_COMPONENT(ColumnLayout);
namespace {

// Padding before and after the children on an axis: left and right, or bottom and top.
Vec2 PaddingOn(const Vec4& padding, int axis) {
    // The first value is on the side of the lower coordinate, and with y up that is the bottom.
    return axis == 0 ? Vec2(padding.x, padding.y) : Vec2(padding.w, padding.z);
}

}  // namespace

Vec2 LinearLayout::Preferred() const {
    const int across = 1 - axis_;
    Vec2 size{0, 0};
    const auto& children = Placed();
    for (const GameObject* child : children) {
        size[axis_] += ChildSize(*child, axis_, sizeChildren);
        // Stretched children still report what they prefer, so the group asks for enough to hold
        // the largest.
        size[across] = std::max(size[across], ChildSize(*child, across, sizeChildren || stretchChildren));
    }
    // The check matters because size() is unsigned, and 0 - 1 would wrap to a huge count of gaps.
    if (!children.empty()) size[axis_] += spacing * static_cast<float>(children.size() - 1);
    const Vec2 along = PaddingOn(padding, axis_);
    const Vec2 side = PaddingOn(padding, across);
    size[axis_] += along.x + along.y;
    size[across] += side.x + side.y;
    return size;
}

void LinearLayout::Arrange(const Rect& own) {
    const int across = 1 - axis_;
    const auto& children = Placed();
    if (children.empty()) return;
    const Vec2 along = PaddingOn(padding, axis_);
    const Vec2 side = PaddingOn(padding, across);
    const float room = own.Size()[axis_] - along.x - along.y;
    const float crossRoom = own.Size()[across] - side.x - side.y;

    // The buffer belongs to the group and keeps its capacity, so repeated layouts need no new
    // allocation.
    std::vector<float>& sizes = sizes_;
    sizes.clear();
    float used = spacing * static_cast<float>(children.size() - 1);
    float flexible = 0;
    for (const GameObject* child : children) {
        sizes.push_back(ChildSize(*child, axis_, sizeChildren));
        used += sizes.back();
        const auto* element = child->GetComponent<LayoutElement>();
        // Without sizeChildren the sum stays 0, which keeps the flexible branch below from
        // running.
        if (sizeChildren && element) flexible += element->flexible[axis_];
    }
    const float spare = room - used;
    // Even shares replace the sizes measured above and take no notice of flexible shares.
    if (evenShares) {
        const float count = static_cast<float>(children.size());
        // Three children in a room of 620 with spacing 10 get (620 - 20) / 3 = 200 each, and a
        // lone child gets loneShare of the room.
        const float each = children.size() == 1 ? room * loneShare : (room - spacing * (count - 1)) / count;
        sizes.assign(children.size(), std::max(0.0f, each));
        // Several children fill the room, while a lone one may leave some over for childAlignment
        // to place it in.
        used = sizes.size() == 1 ? sizes.front() : room;
    } else if (spare > 0 && flexible > 0) {
        for (std::size_t i = 0; i < children.size(); ++i) {
            const auto* element = children[i]->GetComponent<LayoutElement>();
            // A spare 120 over shares of 1 and 2 adds 40 and 80.
            if (element) sizes[i] += spare * element->flexible[axis_] / flexible;
        }
        used = room;
    }

    // A row runs left to right and a column top to bottom, so a column counts down from its top.
    const float free = std::max(0.0f, room - used);
    // Children longer than the room leave free at 0, so they start at the near padding and run
    // over the far end.
    const float share = axis_ == 0 ? childAlignment.x : 1 - childAlignment.y;
    float cursor = share * free;
    for (std::size_t i = 0; i < children.size(); ++i) {
        GameObject& child = *children[i];
        const float crossSize = stretchChildren ? crossRoom : ChildSize(child, across, sizeChildren);
        // The difference is negative for a child larger than the room: 140 in 100 at alignment 0.5
        // starts at -20 and sticks out equally on both sides.
        const float crossAt = side.x + (crossRoom - crossSize) * childAlignment[across];
        Rect target;
        if (axis_ == 0) {
            target.min = own.min + Vec2(along.x + cursor, crossAt);
        } else {
            // Finds the child's lower edge: in a height of 500 with top padding 20, cursor 100 and
            // size 80 it lies at 300.
            target.min = own.min + Vec2(crossAt, own.Size().y - along.y - cursor - sizes[i]);
        }
        target.max = target.min + (axis_ == 0 ? Vec2(sizes[i], crossSize) : Vec2(crossSize, sizes[i]));
        child.GetComponent<RectTransform>()->PlaceAt(own, target);
        // The gap after the last child is added too, but nothing reads the cursor after that.
        cursor += sizes[i] + spacing;
    }
}

}  // namespace mw
