#include "engine/ui/RawImage.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTexture.h"

namespace mw {

MW_REGISTER_COMPONENT(RawImage);

void RawImage::Draw(UiRenderer& renderer, const GraphicDraw& draw) {
    if (texture) renderer.DrawImage(*texture, draw.rect, color * draw.tint, {0, 0, 0, 0}, uvRect);
}

}  // namespace mw
