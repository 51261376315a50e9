/*
 * Gathers an object's box colliders, either its own or those of its whole subtree, and builds
 * overlap tests, measurements and group switches on those lists. The group switches select by
 * object name or by the kind derived from it, except the district switch, which looks for a
 * component. Most changes pass through `EnableCollider`, whose result feeds the logged counts.
 */
#include "Vornhollow/Scripts/utils/BuildingColliderUtils.h"

#include <algorithm>

#include "Vornhollow/Scripts/model/vo/ResourceTypeUtil.h"
#include "Vornhollow/Scripts/utils/ElementNameUtil.h"
#include "Vornhollow/Scripts/utils/PublicTransportationUtil.h"
#include "Vornhollow/Scripts/utils/common/MapUtils.h"
#include "Vornhollow/Scripts/view/map/DistrictMediator.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Vornhollow {
namespace {

// Both ends of the distance band are exclusive: a building exactly 25 or 350 away is left out.
constexpr float kNearest = 25;
constexpr float kFarthest = 350;

const char* FlagText(bool b) { return b ? "True" : "False"; }

void LogAffected(std::string_view operation, bool enable, int count) {
    mw::Log::Debug("{}({}) totalAffected {}", operation, FlagText(enable), count);
}

// Switches every collider given and says how many of them changed.
int EnableAll(const std::vector<mw::BoxCollider*>& colliders, bool enable) {
    int changed = 0;
    // The bool result adds 1 for a collider that really changed and 0 for one already in the
    // wanted state.
    for (mw::BoxCollider* collider : colliders) changed += BuildingColliderUtils::EnableCollider(*collider, enable);
    return changed;
}

MapElementType KindOf(const mw::GameObject& object) { return ElementNameUtil::GetMTypeByName(object.name()); }

// The scanned objects that `wanted` picks, with the colliders that `colliders` gives each, switched; the number of
// objects of which at least one collider changed.
template <class Wanted, class Colliders>
int EnableObjects(bool enable, Wanted wanted, Colliders colliders) {
    int objects = 0;
    for (mw::GameObject* object : MapUtils::GetAllMapElementObjects()) {
        if (!wanted(*object)) continue;
        // An object counts once however many of its colliders changed: three objects with 2, 0 and
        // 1 changed colliders give 2.
        objects += EnableAll(colliders(*object), enable) > 0 ? 1 : 0;
    }
    return objects;
}

}  // namespace

std::vector<mw::BoxCollider*> BuildingColliderUtils::GetColliders(const mw::GameObject& object) {
    std::vector<mw::BoxCollider*> found;
    // A component already marked for destruction is still in the list, so it has to be skipped
    // here.
    for (const auto& component : object.components())
        if (auto* collider = dynamic_cast<mw::BoxCollider*>(component.get()); collider && !component->destroying())
            found.push_back(collider);
    return found;
}

std::vector<mw::BoxCollider*> BuildingColliderUtils::GetDeepColliders(const mw::GameObject& object) {
    return object.GetComponentsInChildren<mw::BoxCollider>(true);
}

bool BuildingColliderUtils::EnableCollider(mw::BoxCollider& collider, bool b) {
    // The early return keeps the totals honest: running the same switch twice in a row reports 0
    // the second time.
    if (collider.enabled() == b) return false;
    collider.SetEnabled(b);
    return true;
}

bool BuildingColliderUtils::HasCollision(const std::vector<mw::BoxCollider*>& colliders, const mw::Bounds& bounds) {
    return std::ranges::any_of(colliders, [&](const mw::BoxCollider* c) { return c->bounds().Intersects(bounds); });
}

bool BuildingColliderUtils::HasCollision(const std::vector<mw::GameObject*>& objects, const mw::Bounds& bounds) {
    // Colliders of descendants count here, while `GetCollidingObjects` looks only at those on the
    // object itself.
    return std::ranges::any_of(objects,
                               [&](const mw::GameObject* o) { return HasCollision(GetDeepColliders(*o), bounds); });
}

std::vector<mw::GameObject*> BuildingColliderUtils::GetCollidingObjects(const std::vector<mw::GameObject*>& allObjects,
                                                                        const mw::BoxCollider& sourceCollider) {
    // The object that carries the source collider gets no special treatment: if it is in the list,
    // it is tested like the others.
    const mw::Bounds source = sourceCollider.bounds();
    std::vector<mw::GameObject*> found;
    for (mw::GameObject* object : allObjects) {
        // Objects whose name matches no known prefix are not map elements and are passed over.
        if (KindOf(*object) == MapElementType::UNDEFINED) continue;
        if (std::ranges::find(found, object) != found.end()) continue;
        if (HasCollision(GetColliders(*object), source)) found.push_back(object);
    }
    return found;
}

// Every collider of the engine is a box: its size is the authored one, not that of its turned bounds.
mw::Vec3 BuildingColliderUtils::GetColliderSize(const mw::BoxCollider& collider) { return collider.size; }

mw::Vec3 BuildingColliderUtils::GetBuildingSize(const mw::GameObject& object) {
    const auto colliders = GetDeepColliders(object);
    // The first box with a volume wins, not the largest, so the order of the colliders decides the
    // result. A flat box of 4 by 0 by 6 has the product 0 and is passed over.
    for (const mw::BoxCollider* collider : colliders) {
        const mw::Vec3 size = GetColliderSize(*collider);
        if (size.x * size.y * size.z > 0) return size;
    }
    // An object without any collider yields zero silently; the error is logged only when colliders
    // exist but none has a volume.
    if (!colliders.empty()) {
        mw::Log::Error("invalid building volume found for {}, parent {}", object.name(),
                       object.parent() ? object.parent()->name() : "none");
    }
    return mw::Vec3(0);
}

std::vector<mw::GameObject*> BuildingColliderUtils::GetClosestBuildings(
    mw::Vec3 startPos, const std::vector<mw::GameObject*>& allBuildings) {
    std::vector<mw::GameObject*> found;
    for (mw::GameObject* building : allBuildings) {
        // The text may stand anywhere in the name, and its case matters.
        if (building->name().find("Parking") != std::string::npos) continue;
        const float distance = glm::distance(startPos, building->transform().position());
        if (distance > kNearest && distance < kFarthest) found.push_back(building);
    }
    // The list is shuffled, so its order says nothing about distance.
    MapUtils::Shuffle(found);
    return found;
}

void BuildingColliderUtils::EnableDistrictColliders(bool enable) {
    int changed = 0;
    // This switch walks the root objects of the active scene rather than the scanned map objects,
    // and takes the whole subtree of each root that has a `DistrictMediator`.
    for (mw::GameObject* root : mw::SceneManager::active().RootObjects()) {
        if (!root->GetComponent<DistrictMediator>()) continue;
        changed += EnableAll(GetDeepColliders(*root), enable);
    }
    LogAffected("EnableDistrictColliders", enable, changed);
}

void BuildingColliderUtils::EnableOfferColliders(bool enable) {
    int changed = 0;
    // The name must equal the constant exactly, so a copy with a number after its name is not
    // switched. Colliders on child objects stay as they are.
    for (mw::GameObject* object : MapUtils::GetAllMapElementObjects())
        if (object->name() == ElementNameUtil::HAT_OFFER_TRUCK) changed += EnableAll(GetColliders(*object), enable);
    LogAffected("EnableOfferColliders", enable, changed);
}

void BuildingColliderUtils::EnablePublicTransportationColliders(bool enable) {
    const int objects = EnableObjects(
        enable, [](const mw::GameObject& o) { return PublicTransportationUtil::IsPublicTransportationRoad(o.name()); },
        &GetColliders);
    LogAffected("EnablePublicTransportationColliders", enable, objects);
}

void BuildingColliderUtils::EnableResourceStructureColliders(bool enable) {
    const int objects = EnableObjects(
        enable,
        [](const mw::GameObject& o) {
            // An object qualifies when its kind maps to a resource; the kind comes from its name.
            return ResourceTypeUtil::GetResourceTypeByMapElementType(KindOf(o)) != ResourceType::UNDEFINED;
        },
        &GetDeepColliders);
    LogAffected("EnableResourceStructureColliders", enable, objects);
}

void BuildingColliderUtils::EnableWalkableCollideres(bool enable) {
    int changed = 0;
    for (mw::GameObject* object : MapUtils::GetAllMapElementObjects()) {
        auto colliders = GetDeepColliders(*object);
        // The filter reads the name of the object that holds the collider, which may be a child,
        // not the name of the scanned map object.
        std::erase_if(colliders, [](const mw::BoxCollider* c) {
            return c->gameObject().name().find("Walkable") == std::string::npos;
        });
        changed += EnableAll(colliders, enable);
    }
    LogAffected("EnableWalkableCollideres", enable, changed);
}

void BuildingColliderUtils::EnableAllCollidersButBuildings(bool enable) {
    mw::Log::Debug("EnableAllCollidersButBuildings {}", FlagText(enable));
    const int objects = EnableObjects(
        enable,
        [](const mw::GameObject& o) {
            const MapElementType kind = KindOf(o);
            if (o.name() == "Highway_1F (2)")
                mw::Log::Debug("EnableAllCollidersButBuildings Highway_1F found, type {}", mw::EnumName(kind));
            if (kind == MapElementType::STATUE)
                mw::Log::Debug("EnableAllCollidersButBuildings Found statue {}", o.name());
            // Everything that is not a building passes, including building extensions and objects
            // of `UNDEFINED` kind. The two tests above only write log lines.
            return kind != MapElementType::BUILDING;
        },
        &GetDeepColliders);
    LogAffected("EnableAllCollidersButBuildings", enable, objects);
}

void BuildingColliderUtils::EnableColliders(bool enable, MapElementType forMtype) {
    for (mw::GameObject* object : MapUtils::GetAllMapElementObjects()) {
        if (KindOf(*object) != forMtype) continue;
        // The state is set without comparing it first, and nothing is counted or logged.
        for (mw::BoxCollider* collider : GetDeepColliders(*object)) collider->SetEnabled(enable);
    }
}

}  // namespace Vornhollow
