/*
 * Refreshes the problem value of one city service or of all of them, and announces a change
 * through the service model. The three entry points meet in Run(CHFType), which first takes a
 * snapshot of the city through Prepare, then compares the district level with that of the
 * service's lowest department, and last computes and stores the value. The snapshot is taken once
 * per command object, so a later run of the same object still works with the district level of its
 * first run.
 */
#include "Vornhollow/Scripts/model/cmd/traffic/UpdateCHFValueCmd.h"

#include <algorithm>
#include <limits>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/CHFProxy.h"
#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/vo/CHFTypeUtil.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"

namespace Vornhollow {

UpdateCHFValueCmd::UpdateCHFValueCmd()
    : cproxy(CHFProxy::instance()),
      bproxy(BuildingProxy::instance()),
      dproxy(DistrictProxy::instance()),
      bu(BalancingUtils::instance()) {}

void UpdateCHFValueCmd::Run() {
    for (CHFType type : CHFTypeUtil::ALL_TYPES) Run(type);
}

void UpdateCHFValueCmd::Run(int buildingUid) {
    const auto record = bproxy.GetActiveBuildingDataByUid(buildingUid);
    if (!record) return;
    const CHFType type = CHFTypeUtil::GetCHFTypeByBuildingOperation(record->buildingOperation);
    if (type != CHFType::UNKNOWN) Run(type);
}

void UpdateCHFValueCmd::Run(CHFType type) {
    if (type == CHFType::UNKNOWN) return;
    Prepare();
    const int lowestLevel = LowestDepartmentLevel(type);
    // Returning before EnableCHF keeps a service that the city has not reached from getting a
    // record.
    if (currentDistrictLevel < lowestLevel) return;

    CHFData& data = cproxy.EnableCHF(type);
    const float value = bu.CalculateCHFValue(type, bproxy.GetActiveBuildingDataList(), 0, false);
    // Old and new value are compared in whole thousandths, so tiny changes are stored without an
    // event: 0.4561 to 0.4568 stays at 456 and is silent, 0.4568 to 0.4572 goes from 456 to 457
    // and is announced.
    const auto before = static_cast<int>(data.currentValue * 1000);
    data.currentValue = value;
    cproxy.SetDirty();
    if (static_cast<int>(value * 1000) != before) cproxy.TriggerEvent(CHFProxy::EVENT_VALUE_CHANGED);
}

// Runs its body once, so that a pass over several services counts the buildings and hands them to
// the service model a single time.
void UpdateCHFValueCmd::Prepare() {
    if (didPrepare) return;
    didPrepare = true;
    currentDistrictLevel = dproxy.DistrictLevel();
    percentResidentsBuildingBuilt = bproxy.CalculatePercentResidentBuildingsBuilt();
    cproxy.SetActiveBuildingsForOccurrancies(bproxy.GetActiveBuildingDataList(), percentResidentsBuildingBuilt);
}

int UpdateCHFValueCmd::LowestDepartmentLevel(CHFType type) const {
    // Without a department the maximum int remains, which is above the district level of any real
    // city, so the caller stops there.
    int lowest = std::numeric_limits<int>::max();
    for (BuildingReferences* building : bproxy.GetBuildingsByOperation(CHFTypeUtil::GetBuildingOperationByCHF(type)))
        lowest = std::min(lowest, building->districtLevel);
    return lowest;
}

}  // namespace Vornhollow
