/*
 * Gives graphics a default preferred size: their rectangle's fixed size, or zero without one.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace mw {

Vec2 Graphic::PreferredSize() const {
    const auto* rect = GetComponent<RectTransform>();
    return rect ? rect->FixedSize() : Vec2(0, 0);
}

}  // namespace mw
