#include "engine/ui/RawImage.h"

#include <utility>

#include "engine/render/RenderTexture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTexture.h"

namespace mw {

MW_REGISTER_COMPONENT(RawImage);

void RawImage::ShowPicture(std::shared_ptr<const RenderTexture> target) {
    picture_ = std::move(target);
    texture.reset();
    if (picture_) uvRect = {{0, 1}, {1, 0}};
}

void RawImage::Draw(UiRenderer& renderer, const GraphicDraw& draw) {
    // The wrap borrows the picture's handle, which stays valid for as long as picture_ holds the picture.
    if (picture_ && !texture)
        texture = std::make_shared<UiTexture>(
            UiTexture::Wrap(picture_->texture().id(), picture_->width(), picture_->height()));
    if (texture) renderer.DrawImage(*texture, draw.rect, color * draw.tint, {0, 0, 0, 0}, uvRect);
}

}  // namespace mw
