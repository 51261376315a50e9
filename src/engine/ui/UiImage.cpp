/*
 * Draws a UI image in one of three ways: a plain coloured rectangle when it has no texture, a
 * partly filled picture, or a whole picture with rounded corners and mirroring. A picture known
 * only by name is fetched from TextureLibrary at the first draw and then kept.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/TextureLibrary.h"
#include "engine/ui/UiTexture.h"

namespace mw {

MW_REGISTER_COMPONENT(UiImage);

namespace {

// The aspect is width over height. A square picture in a 200 by 100 rectangle is limited by the
// height and becomes 100 by 100 around the same centre. The rectangle's height must not be zero.
Rect Fitted(const Rect& rect, float aspect) {
    const Vec2 size = rect.Size();
    const Vec2 fitted = size.x / size.y > aspect ? Vec2(size.y * aspect, size.y) : Vec2(size.x, size.x / aspect);
    return {rect.Center() - fitted / 2.0f, rect.Center() + fitted / 2.0f};
}

// A negative scale turns the picture over on that axis, as an arrow flipped to point the other way.
Rect MirroredBy(Vec3 scale) {
    Rect uv{{0, 0}, {1, 1}};
    if (scale.x < 0) std::swap(uv.min.x, uv.max.x);
    if (scale.y < 0) std::swap(uv.min.y, uv.max.y);
    return uv;
}

}  // namespace

// Without a picture a bar still fills along its axis; a radial fill needs a picture.
Rect UiImage::PlainFill(Rect rect) const {
    if (!filled || fillMethod == FillMethod::Radial360) return rect;
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    // A horizontal bar 200 wide at 0.25 keeps 50 units; with its origin at Right, these are the
    // last 50.
    const float length = (rect.max[axis] - rect.min[axis]) * amount;
    const bool fromMax = fillOrigin == FillOrigin::Right || fillOrigin == FillOrigin::Top;
    if (fromMax) {
        rect.min[axis] = rect.max[axis] - length;
    } else {
        rect.max[axis] = rect.min[axis] + length;
    }
    return rect;
}

void UiImage::Draw(UiRenderer& renderer, const GraphicDraw& draw) {
    const Color tint = color * draw.tint;
    // A texture set by code wins over the name, and once one is held the name is not looked at
    // again.
    if (!texture && !picture.empty()) texture = TextureLibrary::Get(picture.name);
    if (!texture)
        return renderer.DrawRect(PlainFill(draw.rect), {.fill = tint, .radii = radius * std::abs(draw.scale)});
    Rect rect = draw.rect;
    // Both checks guard the divisions, here by the texture's height and in Fitted by the
    // rectangle's.
    if (preserveAspect && texture->Height() > 0 && rect.Size().y > 0) {
        rect = Fitted(rect, static_cast<float>(texture->Width()) / static_cast<float>(texture->Height()));
    }
    if (filled) {
        return renderer.DrawFilledImage(*texture, rect, tint,
                                        {fillMethod, std::clamp(fillAmount, 0.0f, 1.0f), fillOrigin, fillClockwise});
    }
    // The scale's sign goes into the texture coordinates alone; the radii take its absolute value,
    // so a flipped image keeps its rounded corners.
    renderer.DrawImage(*texture, rect, tint, radius * std::abs(draw.scale), MirroredBy(transform().lossyScale()));
}

}  // namespace mw
