#pragma once

#include <string_view>
#include <vector>

#include "Vornhollow/Scripts/model/vo/MapElementType.h"
#include "engine/core/Math.h"

namespace mw {
class BoxCollider;
class GameObject;
}  // namespace mw

namespace Vornhollow {

/// Tools for preparing the city scenes: switches the colliders of groups of map objects on or off, finds objects
/// whose colliders overlap, measures buildings by their colliders and picks buildings within a distance band. The
/// group switches work on the objects the editor scan of the city listed (`MapUtils::ReadAllMapElementObjects`), so
/// in a running game they find nothing to switch.
class BuildingColliderUtils {
public:
    /// The colliders on the object itself.
    static std::vector<mw::BoxCollider*> GetColliders(const mw::GameObject& object);
    /// The colliders on the object and all its descendants, inactive ones included.
    static std::vector<mw::BoxCollider*> GetDeepColliders(const mw::GameObject& object);
    /// True when this changed the collider.
    static bool EnableCollider(mw::BoxCollider& collider, bool b);
    static bool HasCollision(const std::vector<mw::BoxCollider*>& colliders, const mw::Bounds& bounds);
    static bool HasCollision(const std::vector<mw::GameObject*>& objects, const mw::Bounds& bounds);
    /// The map objects one of whose own colliders overlaps the source collider, each once, in list order.
    static std::vector<mw::GameObject*> GetCollidingObjects(const std::vector<mw::GameObject*>& allObjects,
                                                            const mw::BoxCollider& sourceCollider);
    static mw::Vec3 GetColliderSize(const mw::BoxCollider& collider);
    /// The size of the first collider with a volume; zero when there is none.
    static mw::Vec3 GetBuildingSize(const mw::GameObject& object);
    /// The buildings more than 25 and less than 350 away, parking buildings left out, in random order.
    static std::vector<mw::GameObject*> GetClosestBuildings(mw::Vec3 startPos,
                                                            const std::vector<mw::GameObject*>& allBuildings);

    // Group switches; each but the last writes how many colliders or objects it changed.
    static void EnableDistrictColliders(bool enable);
    static void EnableOfferColliders(bool enable);
    static void EnablePublicTransportationColliders(bool enable);
    static void EnableResourceStructureColliders(bool enable);
    static void EnableWalkableCollideres(bool enable);
    static void EnableAllCollidersButBuildings(bool enable);
    static void EnableColliders(bool enable, MapElementType forMtype);
};

}  // namespace Vornhollow
