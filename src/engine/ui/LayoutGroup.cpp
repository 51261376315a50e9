/*
 * Decides which children a group places and what size each asks for. PreferredOf calls a nested
 * group's Preferred, which measures its own children in turn, so sizes come up from the leaves.
 * Each group refills its own list in Placed, so measuring nested groups leaves the parent's list
 * alone.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace mw {
namespace {

bool Fits(const LayoutGroup* group, int axis) { return group && (axis == 0 ? group->fitWidth : group->fitHeight); }

}  // namespace

Vec2 LayoutGroup::PreferredOf(const GameObject& object) {
    Vec2 size{0, 0};
    // A group goes before a graphic, so a background with a row on it is measured by the row; a
    // disabled group does not count.
    if (const auto* group = object.GetComponent<LayoutGroup>(); group && group->enabled()) {
        size = group->Preferred();
    } else if (const auto* graphic = object.GetComponent<Graphic>()) {
        size = graphic->PreferredSize();
    } else if (const auto* rect = object.GetComponent<RectTransform>()) {
        size = rect->FixedSize();
    }
    if (const auto* element = object.GetComponent<LayoutElement>()) {
        for (int axis = 0; axis < 2; ++axis) {
            // Each axis is overridden alone: {300, -1} sets the width and keeps the height found
            // above, while 0 is a real size.
            if (element->preferredSize[axis] >= 0) size[axis] = element->preferredSize[axis];
        }
    }
    return size;
}

const std::vector<GameObject*>& LayoutGroup::Placed() const {
    placed_.clear();
    for (const auto& child : gameObject().children()) {
        // Groups use the RectTransform of a placed child without a check, so this filter has to
        // stay.
        if (!child->activeSelf() || !child->GetComponent<RectTransform>()) continue;
        const auto* element = child->GetComponent<LayoutElement>();
        if (element && element->ignoreLayout) continue;
        placed_.push_back(child.get());
    }
    return placed_;
}

float LayoutGroup::ChildSize(const GameObject& child, int axis, bool sized) const {
    // A child group that fits itself on this axis is measured by its content even if the parent
    // does not size its children.
    if (sized || Fits(child.GetComponent<LayoutGroup>(), axis)) return PreferredOf(child)[axis];
    return child.GetComponent<RectTransform>()->FixedSize()[axis];
}

}  // namespace mw
