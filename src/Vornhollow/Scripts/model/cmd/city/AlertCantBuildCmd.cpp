/*
 * Shows an error alert when DistrictProxy reports that the chosen kind of building cannot be
 * built, and does nothing if it can or no alert popup exists.
 */
#include "Vornhollow/Scripts/model/cmd/city/AlertCantBuildCmd.h"

#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/view/popups/CommonAlertPopup.h"

namespace Vornhollow {

void AlertCantBuildCmd::Run(BuildingOperation bo) {
    if (DistrictProxy::instance().CanBuild(bo)) return;
    auto* alert = CommonAlertPopup::instance.TryGet();
    if (!alert) return;
    alert->ShowWithKey("Alert/alert_cant_build_district").SetTitleError().ShowConfirmButton({}, true);
}

}  // namespace Vornhollow
