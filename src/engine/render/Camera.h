#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Registry.h"
#include "engine/scene/Component.h"

namespace mw {

class RenderTexture;

/// A perspective view of the world from its object, looking along the object's z. While enabled it draws every
/// frame, in order of `depth`, into its target texture or else the window; `Render` draws it once on request, enabled
/// or not, as popup previews do. Screen points are window pixels with y down, as Input gives them.
class Camera : public Component {
public:
    ~Camera() override;

    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    ClearFlags clearFlags = ClearFlags::Color;
    Color backgroundColor = Color::Hex(0x9CD158);
    /// The colour overhead. With an alpha above 0 the background is a sky: `backgroundColor` at the horizon fading
    /// up to this; with 0 it is `backgroundColor` alone, as for a camera that only ever looks down at the ground.
    Color skyColor{0, 0, 0, 0};
    /// Lower depths draw first.
    float depth = 0;
    /// The part of the target drawn into, from (0, 0) bottom left to (1, 1).
    Rect rect{{0, 0}, {1, 1}};
    /// Bit n on draws objects of layer n.
    std::uint32_t cullingMask = ~0u;
    std::shared_ptr<RenderTexture> targetTexture;

    /// The enabled camera tagged "MainCamera", else the first enabled one that draws into the window.
    static Camera* main();

    void Render();
    /// Turns the camera on to draw into a new square picture of `pixels`, as a popup's live portrait does. The
    /// picture takes memory on the graphics card from its first drawing until `ClosePicture` and every other holder
    /// have let it go, so a view that nobody looks at costs neither drawing nor memory.
    std::shared_ptr<RenderTexture> OpenPicture(int pixels);
    /// Turns the camera off and lets go of its picture.
    void ClosePicture();

    /// Size in pixels of what the camera draws into: its part of the target, or of the window.
    Vec2 pixelSize() const;
    float aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const { return ProjectionFor(aspect()); }
    Mat4 ProjectionFor(float aspect) const;
    /// How the camera draws into a target of `targetPixels`.
    CameraView View(Vec2 targetPixels) const;

    /// Pixels of the target with y down, and in z the distance in front of the camera (negative behind it).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// From (0, 0) bottom left to (1, 1) top right of the camera's rect, and z as above.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    /// The ray from the camera through a window pixel (y down), with a direction of length 1.
    Ray ScreenPointToRay(Vec2 pixel) const;
    Ray ViewportPointToRay(Vec2 point) const;

    std::string_view TypeName() const override { return "Camera"; }

    RegistrySlot slot;

    BOOST_DESCRIBE_CLASS(Camera, (Component),
                         (fieldOfView, nearClipPlane, farClipPlane, clearFlags, backgroundColor, skyColor, depth,
                          cullingMask, Render),
                         (), ())
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 targetSize() const;
};

}  // namespace mw
