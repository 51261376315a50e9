#include "engine/ui/UiImage.h"

#include <algorithm>

#include "engine/ui/UiTexture.h"

namespace mw {
namespace {

Rect Fitted(const Rect& rect, float aspect) {
    const Vec2 size = rect.Size();
    const Vec2 fitted = size.x / size.y > aspect ? Vec2(size.y * aspect, size.y) : Vec2(size.x, size.x / aspect);
    return {rect.Center() - fitted / 2.0f, rect.Center() + fitted / 2.0f};
}

}  // namespace

void UiImage::Draw(UiRenderer& renderer, const GraphicDraw& draw) {
    const Color tint = color * draw.tint;
    if (!texture) return renderer.DrawRect(draw.rect, {.fill = tint, .radii = radius * draw.scale});
    Rect rect = draw.rect;
    if (preserveAspect && texture->Height() > 0 && rect.Size().y > 0) {
        rect = Fitted(rect, static_cast<float>(texture->Width()) / static_cast<float>(texture->Height()));
    }
    if (filled) {
        return renderer.DrawFilledImage(*texture, rect, tint,
                                        {fillMethod, std::clamp(fillAmount, 0.0f, 1.0f), fillOrigin, fillClockwise});
    }
    renderer.DrawImage(*texture, rect, tint, radius * draw.scale);
}

}  // namespace mw
