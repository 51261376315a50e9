#pragma once

#include "engine/core/Ref.h"

namespace mw {
class Camera;
class GameObject;
class RawImage;
}  // namespace mw

// The live portrait of a person in a popup: the popup's own camera circling the figure, drawn into a small picture
// that exists only while the popup shows it.
namespace Vornhollow {

class RotateAroundTransform;

class PersonPortrait {
public:
    static constexpr int PIXELS = 256;

    /// Once, when the popup starts: the camera stays off until a person is shown.
    void Prepare(const mw::Ref<mw::Camera>& camera, const mw::Ref<mw::RawImage>& image);
    void Show(mw::GameObject& person);
    /// Turns the camera off and frees its picture.
    void Hide();
    /// The camera keeps looking at the person but stops circling.
    void SetOrbiting(bool orbiting);
    bool shown() const;

private:
    mw::Ref<mw::Camera> camera_;
    mw::Ref<mw::RawImage> image_;
    mw::Ref<RotateAroundTransform> orbit_;
};

}  // namespace Vornhollow
