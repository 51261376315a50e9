/*
 * Keeps a list of raw pointers to the registered colliders and tests rays against each of them in
 * turn. The list owns nothing, so a collider must be removed before it dies.
 */
#include "engine/scene/Physics.h"

#include <algorithm>

#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"

namespace mw {
namespace {

std::vector<BoxCollider*>& colliders() {
    static std::vector<BoxCollider*> list;
    return list;
}

}  // namespace

void Physics::Add(BoxCollider& collider) { colliders().push_back(&collider); }

void Physics::Remove(BoxCollider& collider) { std::erase(colliders(), &collider); }

std::span<BoxCollider* const> Physics::Colliders() { return colliders(); }

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::size_t maxHits, int layerMask) {
    std::vector<RaycastHit> hits;
    // With a direction of length one, distances come out in world units, whatever length the
    // caller's direction had.
    const Ray unit{ray.origin, glm::normalize(ray.direction)};
    for (BoxCollider* collider : colliders()) {
        // The layer number picks a bit: layer 3 passes only when the mask contains 1 << 3 = 8.
        if (!(layerMask & (1 << collider->gameObject().layer()))) continue;
        float distance = 0;
        if (!collider->Intersect(unit, maxDistance, distance)) continue;
        hits.push_back({Ref<BoxCollider>(collider), unit.At(distance), distance});
    }
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    // Cut only after sorting, so that the nearest hits remain; equal distances keep the order of
    // registration.
    if (hits.size() > maxHits) hits.resize(maxHits);
    return hits;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, int layerMask) {
    auto hits = RaycastAll(ray, maxDistance, 1, layerMask);
    // On a miss the caller's hit is left untouched.
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

}  // namespace mw
