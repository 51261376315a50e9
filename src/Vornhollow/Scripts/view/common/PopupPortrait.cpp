#include "Vornhollow/Scripts/view/common/PopupPortrait.h"

#include "Vornhollow/Scripts/view/common/RotateAroundTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiTexture.h"

namespace Vornhollow {

void PopupPortrait::Attach(const mw::Ref<mw::Camera>& camera) {
    auto* alive = camera.TryGet();
    if (!alive) return;
    alive->SetEnabled(false);
    rotateAround = &alive->gameObject().AddComponent<RotateAroundTransform>();
}

void PopupPortrait::Show(const mw::Ref<mw::Camera>& camera, const mw::Ref<mw::RawImage>& image,
                         mw::GameObject& person) {
    auto* alive = camera.TryGet();
    if (!alive) return;
    alive->SetEnabled(true);
    if (auto* orbit = rotateAround.TryGet()) orbit->Setup(person);
    if (renderTexture) return;
    renderTexture = std::make_shared<mw::RenderTexture>(PIXELS, PIXELS, 1);
    alive->targetTexture = renderTexture;
    if (auto* shown = image.TryGet()) {
        shown->texture =
            std::make_shared<mw::UiTexture>(mw::UiTexture::Wrap(renderTexture->texture().id(), PIXELS, PIXELS));
        shown->uvRect = {{0, 1}, {1, 0}};  // a render texture is stored bottom up
    }
}

void PopupPortrait::Hide(const mw::Ref<mw::Camera>& camera) {
    if (auto* alive = camera.TryGet()) alive->SetEnabled(false);
}

}  // namespace Vornhollow
