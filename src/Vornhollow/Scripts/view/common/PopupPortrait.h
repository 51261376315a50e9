#pragma once

#include "engine/core/Ref.h"

namespace mw {
class Camera;
class GameObject;
class RawImage;
}  // namespace mw

namespace Vornhollow {

class RotateAroundTransform;

/// The live portrait of a popup: the popup's own camera circling one inhabitant, drawn into a small picture that an
/// image of the popup shows. The picture exists only while the portrait shows, so a closed popup costs neither
/// drawing nor memory on the graphics card.
class PopupPortrait {
public:
    static constexpr int PIXELS = 256;

    /// Gives the camera its orbit and switches it off until a portrait shows; once, when the popup has started.
    void Attach(const mw::Ref<mw::Camera>& camera);
    /// Points the camera at `person`, switched on, and shows what it sees in `image`.
    void Show(const mw::Ref<mw::Camera>& camera, const mw::Ref<mw::RawImage>& image, mw::GameObject& person);
    /// Switches the camera off and frees its picture.
    void Hide();
    /// The camera keeps looking at the person but stops or starts circling.
    void SetOrbiting(bool orbiting);
    bool shown() const;

private:
    mw::Ref<mw::Camera> camera_;
    mw::Ref<mw::RawImage> image_;
    mw::Ref<RotateAroundTransform> rotateAround;
};

}  // namespace Vornhollow
