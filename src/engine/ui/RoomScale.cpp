#include "engine/ui/RoomScale.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace mw {

MW_REGISTER_COMPONENT(RoomScale);

namespace {

// How far a side of `extent` (the rectangle relative to its pivot, at scale 1) may grow before it passes `room`.
float Allowed(float room, float extent) { return extent > 0 ? room / extent : 1e9f; }

}  // namespace

void RoomScale::Fit() {
    const auto* rect = GetComponent<RectTransform>();
    const auto* canvas = gameObject().GetComponentInParent<Canvas>();
    if (!rect || !canvas || !rect->placed()) return;
    float scale = std::min(maxScale, canvas->size().x / canvas->referenceSize.x);
    if (!keepInside) return SetScale(std::max(scale, 1.0f));
    const Rect own = rect->rect();
    const Rect drawn = rect->CanvasRect();
    const float current = transform().localScale().x;
    if (own.Size().x <= 0 || current <= 0) return;
    // The scale that the ancestors give, which a popup's opening animation changes.
    const float inherited = drawn.Size().x / own.Size().x / current;
    if (inherited <= 0) return;
    const Vec2 pivot = drawn.min + drawn.Size() * rect->pivot;
    const Vec2 low = pivot - Vec2(margin);
    const Vec2 high = canvas->size() - pivot - Vec2(margin);
    scale = std::min({scale, Allowed(low.x, -own.min.x * inherited), Allowed(low.y, -own.min.y * inherited),
                      Allowed(high.x, own.max.x * inherited), Allowed(high.y, own.max.y * inherited)});
    SetScale(std::max(scale, 1.0f));
}

void RoomScale::SetScale(float scale) { transform().SetLocalScale({scale, scale, transform().localScale().z}); }

}  // namespace mw
