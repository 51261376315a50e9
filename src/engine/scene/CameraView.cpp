/*
 * Converts between window pixels and world space for a perspective camera, and carries a ray on to
 * level ground. Both directions use the same half-angle tangent and aspect, so one undoes the
 * other.
 */
#include "engine/scene/CameraView.h"

namespace mw {

Mat4 Perspective::Matrix(float aspect) const {
    // glm's left-handed projection looks along +z, as our cameras do.
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

Ray Perspective::ScreenPointToRay(const Mat4& cameraToWorld, Vec2 size, Vec2 screenPoint) const {
    const float aspect = size.y > 0 ? size.x / size.y : 1;
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // With a size of 800 by 600, the pixel (600, 150) becomes (0.5, 0.5); y flips because pixels
    // count downwards.
    const Vec2 ndc{screenPoint.x / size.x * 2 - 1, 1 - screenPoint.y / size.y * 2};
    const Vec3 local{ndc.x * tanHalf * aspect, ndc.y * tanHalf, 1};
    const Vec3 origin = Vec3(cameraToWorld[3]);
    const Vec3 direction = glm::normalize(Vec3(cameraToWorld * Vec4(local, 0)));
    return {origin, direction};
}

Vec3 Perspective::WorldToScreenPoint(const Mat4& cameraToWorld, Vec2 size, Vec3 world) const {
    const Vec3 local = Vec3(glm::inverse(cameraToWorld) * Vec4(world, 1));
    const float aspect = size.y > 0 ? size.x / size.y : 1;
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // A point level with the camera has no place on screen, and dividing by its depth would blow
    // up.
    if (std::abs(local.z) < 1e-6f) return {0, 0, local.z};
    const Vec2 ndc{local.x / (local.z * tanHalf * aspect), local.y / (local.z * tanHalf)};
    return {(ndc.x + 1) * 0.5f * size.x, (1 - ndc.y) * 0.5f * size.y, local.z};
}

bool IntersectGround(const Ray& ray, float height, Vec3& point) {
    if (std::abs(ray.direction.y) < 1e-6f) return false;
    const float distance = (height - ray.origin.y) / ray.direction.y;
    // The plane lies behind the origin; point stays as it was.
    if (distance < 0) return false;
    point = ray.At(distance);
    return true;
}

}  // namespace mw
