/*
 * Shows one inhabitant through a popup's camera. Attach adds the orbit once, and each Show names
 * the camera and image, which are remembered so that Hide and shown() need no arguments.
 */
#include "Vornhollow/Scripts/view/common/PopupPortrait.h"

#include <utility>

#include "Vornhollow/Scripts/view/common/RotateAroundTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RawImage.h"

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
    // Leaving before the references are stored means a missing camera does not replace the pair
    // that Hide still has to release.
    if (!alive) return;
    camera_ = camera;
    image_ = image;
    if (auto* orbit = rotateAround.TryGet()) {
        // Aimed first and then enabled, which also resumes circling after SetOrbiting(false).
        orbit->Setup(person);
        orbit->SetEnabled(true);
    }
    auto picture = alive->OpenPicture(PIXELS);
    if (auto* shown = image.TryGet()) shown->ShowPicture(std::move(picture));
}

void PopupPortrait::Hide() {
    // The image drops its picture first, so it is not left showing one the camera has closed.
    if (auto* shown = image_.TryGet()) shown->ShowPicture(nullptr);
    if (auto* alive = camera_.TryGet()) alive->ClosePicture();
}

void PopupPortrait::SetOrbiting(bool orbiting) {
    if (auto* orbit = rotateAround.TryGet()) orbit->SetEnabled(orbiting);
}

bool PopupPortrait::shown() const {
    const auto* alive = camera_.TryGet();
    return alive && alive->enabled() && alive->targetTexture;
}

}  // namespace Vornhollow
