#include "engine/ui/Panel.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiRenderer.h"

namespace mw {

MW_REGISTER_COMPONENT(Panel);

void Panel::Draw(UiRenderer& renderer, const GraphicDraw& draw) {
    RectStyle style{.fill = color * draw.tint,
                    .radii = radius * draw.scale,
                    .outline = outlineColor * draw.tint,
                    .outlineWidth = outlineWidth * draw.scale,
                    .lip = lipColor * draw.tint,
                    .lipHeight = lipHeight * draw.scale};
    Rect rect = draw.rect;
    // Held down, the face sits where the lip was; the canvas moves the children down with it.
    if (draw.pressed && style.lipHeight > 0) {
        rect.max.y -= style.lipHeight;
        style.lipHeight = 0;
        style.lip = kClear;
    }
    renderer.DrawRect(rect, style);
}

}  // namespace mw
