/*
 * Picks the popup for a tapped building by a chain of checks that each return, so at most one
 * opens. The first checks ask about the moment (tutorial, construction, an occurrence on the
 * building) and the later ones about the kind of building. Their order is the priority: an unbuilt
 * building shows its progress even if its operation has a popup of its own.
 */
#include "Vornhollow/Scripts/model/cmd/map/SelectBuildingCmd.h"

#include <memory>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/CHFProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/cmd/city/ShowBuildingInProgressPopupCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/ShowCHFOccurrancePopupCmd.h"
#include "Vornhollow/Scripts/model/vo/BuildingData.h"
#include "Vornhollow/Scripts/model/vo/CHFTypeUtil.h"
#include "Vornhollow/Scripts/view/popups/CommonAlertPopup.h"
#include "Vornhollow/Scripts/view/popups/city/BuildingOverviewPopup.h"
#include "Vornhollow/Scripts/view/popups/city/CommonBuildingPopup.h"
#include "Vornhollow/Scripts/view/popups/services/CHFBuildingPopup.h"
#include "Vornhollow/Scripts/view/popups/traffic/ParkingBuildingPopup.h"
#include "engine/core/Log.h"

namespace Vornhollow {

void SelectBuildingCmd::Run(int uid) {
    const auto building = BuildingProxy::instance().GetActiveBuildingDataByUid(uid);
    if (!building) return mw::Log::Error("SelectBuildingCmd invalid uid passed {}", uid);
    mw::Log::Debug("SelectBuildingCmd building {}, isBuilt {}", uid, building->IsBuilt() ? "True" : "False");

    // The tutorial holds back every popup below, so this comes before the checks on the building
    // itself.
    if (QuestProxy::instance().IsInTutorial()) {
        if (auto* alert = CommonAlertPopup::instance.TryGet())
            alert->ShowWithKey("tutorial_cant_upgrade").ShowOkButton({}, true);
        return;
    }
    if (!building->IsBuilt()) {
        std::make_shared<ShowBuildingInProgressPopupCmd>()->Run(uid);
        return;
    }
    // Must stay ahead of the checks by operation, or a parking building with an occurrence would
    // open its normal popup instead.
    if (CHFProxy::instance().HasOccurrences(uid)) {
        std::make_shared<ShowCHFOccurrancePopupCmd>()->Run(uid);
        return;
    }
    const BuildingOperation operation = building->buildingOperation;
    if (operation == BuildingOperation::PARKING) {
        if (auto* popup = ParkingBuildingPopup::instance.TryGet()) popup->Show(uid);
        return;
    }
    // UNKNOWN means that no CHF type belongs to this operation, and the building goes on to the
    // checks below.
    if (CHFTypeUtil::GetCHFTypeByBuildingOperation(operation) != CHFType::UNKNOWN) {
        if (auto* popup = CHFBuildingPopup::instance.TryGet()) popup->Show(uid);
        return;
    }
    if (BalancingUtils::instance().IsCommonBuilding(operation)) {
        if (auto* popup = CommonBuildingPopup::instance.TryGet()) popup->Show(uid);
        return;
    }
    // Whatever no earlier check claimed ends here, so an operation without a case of its own still
    // gets a popup.
    if (auto* popup = BuildingOverviewPopup::instance.TryGet()) popup->Show(uid);
}

}  // namespace Vornhollow
