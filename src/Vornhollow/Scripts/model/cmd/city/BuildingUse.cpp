/*
 * Sets or withdraws the resource use of one building according to its current record, so commands
 * call it after they have changed that building.
 */
#include "Vornhollow/Scripts/model/cmd/city/BuildingUse.h"

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/ResourceProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"

namespace Vornhollow {

void BuildingUse::Refresh(int buildingUid) {
    const auto record = BuildingProxy::instance().GetActiveBuildingDataByUid(buildingUid);
    auto& resources = ResourceProxy::instance();
    // An unknown, unfinished or paused building ends here, and any use registered for it earlier
    // is withdrawn.
    if (!record || !record->IsBuilt() || record->paused) return resources.RemoveUsingResources(buildingUid);
    resources.SetUsingResources(BalancingUtils::instance().GetUsingResourcesForActiveBuilding(buildingUid));
}

}  // namespace Vornhollow
