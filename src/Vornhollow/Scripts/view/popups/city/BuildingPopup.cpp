#include "Vornhollow/Scripts/view/popups/city/BuildingPopup.h"

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/ResourceProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/vo/BuildingData.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "Vornhollow/Scripts/view/popups/city/PauseButton.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"

namespace Vornhollow {

void BuildingPopup::Show(int pBuildingUid) {
    DefaultPopup::Show();
    buildingUid = pBuildingUid;
    auto& buildings = BuildingProxy::instance();
    BuildingReferences* building = buildings.GetBuildingRefByUid(buildingUid);
    const BuildingOperation operation = building ? building->GetBuildingOperation() : BuildingOperation::UNKNOWN;
    const std::string name = PresentationUtil::GetBuildingName(operation);
    pauseButton->Setup(buildingUid);
    widget::Show(title, name);
    widget::Show(extensionButton, buildings.HasActivateableExtensionsData(buildingUid));
    buildings.StartListening(BuildingProxy::EVENT_PAUSE, {this, &BuildingPopup::OnPause});
    ResourceProxy::instance().StartListening(ResourceProxy::EVENT_CHANGED_USING_RESOURCES,
                                             {this, &BuildingPopup::OnUsage});
    const auto usage = BalancingUtils::instance().GetUsingResourcesForActiveBuilding(buildingUid);
    if (!usage.HasValues()) {
        widget::Show(resourcesRow, false);
        return RefreshPause();
    }
    widget::Show(title, PresentationUtil::Trans("building_usage", name));
    // TODO(ResourceButton): for each utility i of ResourceTypeUtil::AllResources, button i shown iff its use per
    //   tick is above 0 and Setup(u, need, available); then StartTickUpdate with UpdateAvailableValue on each, and
    //   resourcesRow shown.
    widget::Show(resourcesRow, false);
    RefreshPause();
}

void BuildingPopup::Hide() {
    BuildingProxy::instance().StopListening(BuildingProxy::EVENT_PAUSE, {this, &BuildingPopup::OnPause});
    ResourceProxy::instance().StopListening(ResourceProxy::EVENT_CHANGED_USING_RESOURCES,
                                            {this, &BuildingPopup::OnUsage});
    DefaultPopup::Hide();
}

void BuildingPopup::OnPauseStateUpdated(bool) {}

void BuildingPopup::OnExtensionButton() { mw::Log::Debug("BuildingPopup OnExtensionButton"); }

void BuildingPopup::OnPause(const EventData& ed) {
    if (ed.DataInt() == buildingUid) RefreshPause();
}

void BuildingPopup::OnUsage(const EventData& ed) {
    if (ed.DataInt() != buildingUid) return;
    // TODO(ResourceButton): UpdateNumbers(need, available) on each button with the new use and the current stock.
}

void BuildingPopup::RefreshPause() {
    const auto record = BuildingProxy::instance().GetActiveBuildingDataByUid(buildingUid);
    const bool paused = record && record->paused;
    pauseButton->UpdateState();
    // TODO(ResourceButton): every button's number text grey (0.5, 0.5, 0.5) while paused, else black.
    widget::Show(coverPauseText, PresentationUtil::Trans("inactive"));
    widget::Show(coverPauseImg, paused);
    OnPauseStateUpdated(paused);
}

}  // namespace Vornhollow
