#include "engine/render/Frustum.h"

#include <glm/gtc/matrix_access.hpp>

namespace mw {

Frustum::Frustum(const Mat4& m) {
    const Vec4 x = glm::row(m, 0), y = glm::row(m, 1), z = glm::row(m, 2), w = glm::row(m, 3);
    planes_ = {w + x, w - x, w + y, w - y, w + z, w - z};
    for (Vec4& plane : planes_) plane /= glm::length(Vec3(plane));
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const Vec4& plane : planes_) {
        const Vec3 normal(plane);
        // The corner furthest along the normal: if even that is behind the plane, so is the whole box.
        const Vec3 corner = glm::mix(box.min, box.max, glm::greaterThanEqual(normal, Vec3(0)));
        if (glm::dot(normal, corner) + plane.w < 0) return false;
    }
    return true;
}

}  // namespace mw
