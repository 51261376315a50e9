/*
 * Tracks whether a press holds the button and clicks when it is released over it. The pointer
 * handlers set `held_`, from which the tint follows.
 */
#include "engine/ui/Button.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace mw {

MW_REGISTER_COMPONENT(Button);

Color Button::Tint() const {
    if (!interactable) return disabledTint;
    return held() ? pressedTint : kWhite;
}

Rect Button::TouchArea(const Rect& rect) const {
    // Each axis grows on its own: a 100 by 300 rectangle with the default touch size takes presses
    // on 160 by 300.
    const Vec2 half = glm::max(rect.Size(), touchSize) * 0.5f;
    return {rect.Center() - half, rect.Center() + half};
}

void Button::OnPointerDown(const PointerEvent&) { held_ = interactable; }

// A finger that slides off lets the face rise again; sliding back on presses it once more.
void Button::OnDrag(const PointerEvent& event) {
    const auto* rect = GetComponent<RectTransform>();
    held_ = interactable && rect && TouchArea(rect->CanvasRect()).Contains(event.position);
}

void Button::OnPointerUp(const PointerEvent&, bool over) {
    const bool click = held_ && over && interactable;
    // Cleared before the click, so handlers see the button released.
    held_ = false;
    if (!click) return;
    Log::Debug("Button {} clicked", gameObject().name());
    onClick.Invoke();
}

}  // namespace mw
