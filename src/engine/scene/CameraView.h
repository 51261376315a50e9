#pragma once

#include "engine/core/Math.h"

// What the touch camera and the interface need of a camera: turning screen points into rays and back. Screen points
// are window pixels with y down, as Input reports them. The drawing camera implements it.
namespace mw {

class CameraView {
public:
    virtual ~CameraView() = default;
    virtual Ray ScreenPointToRay(Vec2 screenPoint) const = 0;
    /// x and y in window pixels (y down), z the distance in front of the camera (negative behind it).
    virtual Vec3 WorldToScreenPoint(Vec3 world) const = 0;
};

/// A perspective projection of a camera placed by `cameraToWorld` into a viewport of `size` pixels.
struct Perspective {
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;

    /// Our space is left-handed with z forward; the matrix maps it to the clip space of OpenGL.
    Mat4 Matrix(float aspect) const;
    Ray ScreenPointToRay(const Mat4& cameraToWorld, Vec2 size, Vec2 screenPoint) const;
    Vec3 WorldToScreenPoint(const Mat4& cameraToWorld, Vec2 size, Vec3 world) const;
};

/// Where a ray meets the horizontal plane at `height`, if it does so in front of its origin.
bool IntersectGround(const Ray& ray, float height, Vec3& point);

}  // namespace mw
