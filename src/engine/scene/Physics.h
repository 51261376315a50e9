#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

// Ray casts against the enabled colliders of active objects.
namespace mw {

class BoxCollider;

struct RaycastHit {
    Ref<BoxCollider> collider;
    Vec3 point{0};
    float distance = 0;
};

class Physics {
public:
    /// Every hit within `maxDistance`, nearest first, at most `maxHits`.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, std::size_t maxHits = 5,
                                              int layerMask = ~0);
    static bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, int layerMask = ~0);

    /// Kept by the colliders themselves as they are enabled and disabled.
    static void Add(BoxCollider& collider);
    static void Remove(BoxCollider& collider);
    /// Every enabled collider of an active object, in the order they were enabled.
    static std::span<BoxCollider* const> Colliders();
};

}  // namespace mw
