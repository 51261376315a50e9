#pragma once

#include <memory>

#include "engine/core/Ref.h"

namespace mw {
class Camera;
class GameObject;
class RawImage;
class RenderTexture;
}  // namespace mw

namespace Vornhollow {

class RotateAroundTransform;

/// The live portrait of a popup: the popup's own camera circling one inhabitant, drawn into a small texture that an
/// image of the popup shows. The texture is made the first time a portrait shows and kept for the popup's life.
class PopupPortrait {
public:
    static constexpr int PIXELS = 256;

    /// Gives the camera its orbit and switches it off until a portrait shows; once, when the popup has started.
    void Attach(const mw::Ref<mw::Camera>& camera);
    /// Points the camera at `person`, switched on, and shows what it sees in `image`.
    void Show(const mw::Ref<mw::Camera>& camera, const mw::Ref<mw::RawImage>& image, mw::GameObject& person);
    static void Hide(const mw::Ref<mw::Camera>& camera);

private:
    std::shared_ptr<mw::RenderTexture> renderTexture;
    mw::Ref<RotateAroundTransform> rotateAround;
};

}  // namespace Vornhollow
