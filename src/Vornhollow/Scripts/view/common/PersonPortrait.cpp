/*
 * Runs a popup's portrait camera: Prepare stores the camera and image and adds the orbit, Show
 * aims it and opens a picture, Hide releases that picture. Prepare must come first, since the
 * other methods work on the references it stores.
 */
#include "Vornhollow/Scripts/view/common/PersonPortrait.h"

#include "Vornhollow/Scripts/view/common/RotateAroundTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RawImage.h"

namespace Vornhollow {

void PersonPortrait::Prepare(const mw::Ref<mw::Camera>& camera, const mw::Ref<mw::RawImage>& image) {
    camera_ = camera;
    image_ = image;
    auto* cam = camera_.TryGet();
    if (!cam) return;
    cam->SetEnabled(false);
    orbit_ = &cam->gameObject().AddComponent<RotateAroundTransform>();
}

void PersonPortrait::Show(mw::GameObject& person) {
    auto* cam = camera_.TryGet();
    if (!cam) return;
    if (auto* orbit = orbit_.TryGet()) {
        // The orbit gets its person before it is enabled, so it does not circle the previous one.
        orbit->Setup(person);
        orbit->SetEnabled(true);
    }
    auto picture = cam->OpenPicture(PIXELS);
    if (auto* image = image_.TryGet()) image->ShowPicture(picture);
}

void PersonPortrait::Hide() {
    // The image lets go of the picture before the camera closes it.
    if (auto* image = image_.TryGet()) image->ShowPicture(nullptr);
    if (auto* cam = camera_.TryGet()) cam->ClosePicture();
}

void PersonPortrait::SetOrbiting(bool orbiting) {
    if (auto* orbit = orbit_.TryGet()) orbit->SetEnabled(orbiting);
}

bool PersonPortrait::shown() const {
    const auto* cam = camera_.TryGet();
    return cam && cam->enabled() && cam->targetTexture;
}

}  // namespace Vornhollow
