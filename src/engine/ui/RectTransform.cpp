/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle and back. RectIn does
 * the arithmetic without side effects; Place stores its result relative to the pivot and moves the
 * transform. PlaceAt rewrites the fields first, so that Place lands on a given target. SetSize,
 * FixedSize and CanvasRect read the stored rectangle and so rely on an earlier Place.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace mw {

MW_REGISTER_COMPONENT(RectTransform);

void RectTransform::SetOffsetMin(Vec2 offset) {
    // Read before sizeDelta changes, since offsetMax() is computed from it; this is what holds the
    // opposite corner still.
    const Vec2 max = offsetMax();
    sizeDelta = max - offset;
    anchoredPosition = offset + sizeDelta * pivot;
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    const Vec2 min = offsetMin();
    sizeDelta = offset - min;
    anchoredPosition = min + sizeDelta * pivot;
}

void RectTransform::Stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = Vec2(-2 * inset);
    anchoredPosition = {0, 0};
}

void RectTransform::SetSize(int axis, float size) {
    // What the anchors add: laid out 300 wide with a delta of -20, they span 320, so a size of 200
    // needs a delta of -120.
    const float stretched = rect_.Size()[axis] - sizeDelta[axis];
    sizeDelta[axis] = anchorMin[axis] == anchorMax[axis] ? size : size - stretched;
}

Vec2 RectTransform::FixedSize() const {
    const Vec2 laidOut = rect_.Size();
    return {anchorMin.x == anchorMax.x ? sizeDelta.x : laidOut.x, anchorMin.y == anchorMax.y ? sizeDelta.y : laidOut.y};
}

// On one axis, a parent from 0 to 200, anchors 0 and 1, delta -20, pivot 0.5 and no offset give 10
// to 190.
Rect RectTransform::RectIn(const Rect& parent) const {
    const Vec2 low = parent.min + parent.Size() * anchorMin;
    const Vec2 high = parent.min + parent.Size() * anchorMax;
    const Vec2 size = high - low + sizeDelta;
    const Vec2 at = glm::mix(low, high, pivot) + anchoredPosition;
    return {at - size * pivot, at + size * (Vec2(1) - pivot)};
}

void RectTransform::Place(const Rect& parent) {
    const Rect placed = RectIn(parent);
    const Vec2 at = placed.min + placed.Size() * pivot;
    rect_ = {placed.min - at, placed.max - at};
    placed_ = true;
    const Vec3 local = transform().localPosition();
    // Layout owns x and y only; z stays as it was set.
    if (local.x != at.x || local.y != at.y) transform().SetLocalPosition({at.x, at.y, local.z});
}

void RectTransform::PlaceAt(const Rect& parent, const Rect& target) {
    anchorMin = anchorMax = {0, 0};
    sizeDelta = target.Size();
    anchoredPosition = target.min - parent.min + sizeDelta * pivot;
    Place(parent);
}

Rect RectTransform::CanvasRect() const {
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    const Transform* space = canvas ? &canvas->transform() : nullptr;
    // Canvases mostly sit at the world's origin, where their space is the world's and needs no inverse.
    if (space && space->LocalToWorld() == Mat4(1)) space = nullptr;
    const auto toCanvas = [&](Vec2 p) {
        const Vec3 world = transform().TransformPoint({p.x, p.y, 0});
        return space ? Vec2(space->InverseTransformPoint(world)) : Vec2(world);
    };
    const Vec2 a = toCanvas(rect_.min);
    const Vec2 b = toCanvas(rect_.max);
    // A negative scale swaps the corners, so they are sorted again.
    return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace mw
