/*
 * Hit-tests rays against a box that may be turned or scaled, by clipping the ray between pairs of
 * faces in the box's own space. The collider is entered in Physics from OnEnable until OnDisable.
 */
#include "engine/scene/BoxCollider.h"

#include <algorithm>
#include <limits>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics.h"

namespace mw {

MW_REGISTER_COMPONENT(BoxCollider);

Bounds BoxCollider::bounds() const {
    const Bounds local{center - size * 0.5f, center + size * 0.5f};
    return local.Transformed(transform().LocalToWorld());
}

bool BoxCollider::Intersect(const Ray& ray, float maxDistance, float& distance) const {
    // In the box's own space the box is axis-aligned; distances carry over because the ray is not renormalised.
    const Mat4 toLocal = transform().WorldToLocal();
    const Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1));
    const Vec3 direction = Vec3(toLocal * Vec4(ray.direction, 0));
    const Vec3 lo = center - size * 0.5f;
    const Vec3 hi = center + size * 0.5f;
    float near = 0;
    float far = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        // Dividing by a direction near zero would give infinities or NaN; a ray parallel to two
        // faces can hit only if it starts between them.
        if (std::abs(direction[axis]) < 1e-12f) {
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - origin[axis]) / direction[axis];
        float t1 = (hi[axis] - origin[axis]) / direction[axis];
        if (t0 > t1) std::swap(t0, t1);
        // Entries at 2 and 1 with exits at 4 and 5 leave 2 to 4, a hit at 2. An origin inside the
        // box gives 0.
        near = std::max(near, t0);
        far = std::min(far, t1);
        if (near > far) return false;
    }
    distance = near;
    return true;
}

void BoxCollider::OnEnable() { Physics::Add(*this); }
void BoxCollider::OnDisable() { Physics::Remove(*this); }

}  // namespace mw
