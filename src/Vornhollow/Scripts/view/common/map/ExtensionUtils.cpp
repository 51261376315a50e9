/*
 * Asks the BuildingReferences on the objects in turn and stops at the first that lists `obj`.
 * Empty entries, objects without the component and a null `obj` give no match.
 */
#include "Vornhollow/Scripts/view/common/map/ExtensionUtils.h"

#include <algorithm>

#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"

namespace Vornhollow {

bool ExtensionUtils::IsExtension(const std::vector<mw::GameObject*>& objects, const mw::GameObject* obj) {
    return std::ranges::any_of(objects, [obj](const mw::GameObject* object) {
        const auto* building = object ? object->GetComponent<BuildingReferences>() : nullptr;
        return building && building->HasExtension(obj);
    });
}

}  // namespace Vornhollow
