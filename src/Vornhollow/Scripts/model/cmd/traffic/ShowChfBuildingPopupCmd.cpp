/*
 * Finds the buildings that belong to a city service, picks the one with the lowest improvement
 * level and opens the department popup on it. A uid of 0 stands for no building and ends the
 * command quietly.
 */
#include "Vornhollow/Scripts/model/cmd/traffic/ShowChfBuildingPopupCmd.h"

#include <limits>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/vo/CHFTypeUtil.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "Vornhollow/Scripts/view/popups/services/CHFBuildingPopup.h"
#include "engine/core/Log.h"

namespace Vornhollow {

void ShowChfBuildingPopupCmd::Run(CHFType chfType) {
    mw::Log::Debug("ShowChfBuildingPopupCmd {}", static_cast<int>(chfType));
    const auto departments =
        BuildingProxy::instance().GetBuildingsByOperation(CHFTypeUtil::GetBuildingOperationByCHF(chfType));
    // UNKNOWN is turned into 0 whatever the list holds, so buildings found for it are never shown.
    const int uid = chfType == CHFType::UNKNOWN ? 0 : GetBuildingWithLowestLevel(departments);
    if (uid == 0) return;
    if (auto* popup = CHFBuildingPopup::instance.TryGet()) popup->Show(uid);
}

int ShowChfBuildingPopupCmd::GetBuildingWithLowestLevel(const std::vector<BuildingReferences*>& list) {
    auto& buildings = BuildingProxy::instance();
    int lowestUid = 0;
    int lowestLevel = std::numeric_limits<int>::max();
    for (const BuildingReferences* building : list) {
        if (!building) continue;
        const auto record = buildings.GetActiveBuildingDataByUid(building->uid);
        // Buildings without an active record are skipped. Using >= keeps the first on ties: levels
        // 3, 1, 1 give the uid of the second building.
        if (!record || record->commonBuildingImprovedLevel >= lowestLevel) continue;
        lowestLevel = record->commonBuildingImprovedLevel;
        lowestUid = building->uid;
    }
    return lowestUid;
}

}  // namespace Vornhollow
