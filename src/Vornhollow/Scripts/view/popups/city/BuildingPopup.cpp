/*
 * Fills the shared parts of a service building's popup and keeps them current from three sources:
 * the pause event, the usage event and a tick update of the available amounts. Show starts the
 * listening and Hide ends it with the same event and method pairs. Pause changes meet in
 * RefreshPause, which ends by calling the subclass hook.
 */
#include "Vornhollow/Scripts/view/popups/city/BuildingPopup.h"

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/ResourceProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/vo/BuildingData.h"
#include "Vornhollow/Scripts/model/vo/ResourceTypeUtil.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "Vornhollow/Scripts/view/popups/city/PauseButton.h"
#include "Vornhollow/Scripts/view/popups/resources/ResourceButton.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"

namespace Vornhollow {

void BuildingPopup::Show(int pBuildingUid) {
    DefaultPopup::Show();
    buildingUid = pBuildingUid;
    auto& buildings = BuildingProxy::instance();
    BuildingReferences* building = buildings.GetBuildingRefByUid(buildingUid);
    // Without a map reference the operation falls back to UNKNOWN, and the name is looked up for
    // that.
    const BuildingOperation operation = building ? building->GetBuildingOperation() : BuildingOperation::UNKNOWN;
    const std::string name = PresentationUtil::GetBuildingName(operation);
    pauseButton->Setup(buildingUid);
    widget::Show(title, name);
    widget::Show(extensionButton, buildings.HasActivateableExtensionsData(buildingUid));
    buildings.StartListening(BuildingProxy::EVENT_PAUSE, {this, &BuildingPopup::OnPause});
    ResourceProxy::instance().StartListening(ResourceProxy::EVENT_CHANGED_USING_RESOURCES,
                                             {this, &BuildingPopup::OnUsage});
    const auto usage = BalancingUtils::instance().GetUsingResourcesForActiveBuilding(buildingUid);
    // A building that uses nothing keeps its plain name as title, gets no tick update and hides
    // the whole row. The pause state is still refreshed, as the cover and the subclass hook do not
    // depend on utilities.
    if (!usage.HasValues()) {
        widget::Show(resourcesRow, false);
        return RefreshPause();
    }
    widget::Show(title, PresentationUtil::Trans("building_usage", name));
    SetupResourceButtons();
    UpdateAvailableValues();
    StartTickUpdate([this] { UpdateAvailableValues(); });
    widget::Show(resourcesRow, true);
    RefreshPause();
}

void BuildingPopup::SetupResourceButtons() {
    const auto usage = BalancingUtils::instance().GetUsingResourcesForActiveBuilding(buildingUid);
    const auto& resources = ResourceProxy::instance();
    // One index walks both lists, so the order of the buttons matters, and the shorter list ends
    // the loop: with three buttons the first three utilities are shown.
    for (std::size_t i = 0; i < ResourceTypeUtil::AllResources.size() && i < resourceButtons.size(); ++i) {
        ResourceButton* button = resourceButtons[i].TryGet();
        if (!button) continue;
        const ResourceType rt = ResourceTypeUtil::AllResources[i];
        const float need = usage.GetValueByTypePerTick(rt);
        button->gameObject().SetActive(need > 0);
        // A button hidden for want of need is set up too, so it knows its utility when OnUsage
        // comes to it.
        button->Setup(rt, need, resources.GetAvailable(rt));
    }
}

// Refreshes the available amounts alone; the need per tick changes through OnUsage.
void BuildingPopup::UpdateAvailableValues() {
    for (auto& button : resourceButtons)
        if (auto* alive = button.TryGet()) alive->UpdateAvailableValue();
}

void BuildingPopup::Hide() {
    BuildingProxy::instance().StopListening(BuildingProxy::EVENT_PAUSE, {this, &BuildingPopup::OnPause});
    ResourceProxy::instance().StopListening(ResourceProxy::EVENT_CHANGED_USING_RESOURCES,
                                            {this, &BuildingPopup::OnUsage});
    DefaultPopup::Hide();
}

// Empty on purpose for subclasses that show nothing special while paused.
void BuildingPopup::OnPauseStateUpdated(bool) {}

void BuildingPopup::OnExtensionButton() { mw::Log::Debug("BuildingPopup OnExtensionButton"); }

void BuildingPopup::OnPause(const EventData& ed) {
    // The event names a building by uid, and other buildings' changes are ignored.
    if (ed.DataInt() == buildingUid) RefreshPause();
}

void BuildingPopup::OnUsage(const EventData& ed) {
    if (ed.DataInt() != buildingUid) return;
    const auto usage = BalancingUtils::instance().GetUsingResourcesForActiveBuilding(buildingUid);
    const auto& resources = ResourceProxy::instance();
    for (auto& button : resourceButtons) {
        ResourceButton* alive = button.TryGet();
        // Show leaves the buttons alone for a building without usage, so one may have no utility
        // to look up.
        if (!alive || alive->rtype() == ResourceType::UNDEFINED) continue;
        alive->UpdateNumbers(usage.GetValueByTypePerTick(alive->rtype()), resources.GetAvailable(alive->rtype()));
    }
}

void BuildingPopup::RefreshPause() {
    const auto record = BuildingProxy::instance().GetActiveBuildingDataByUid(buildingUid);
    // A building without an active record counts as running.
    const bool paused = record && record->paused;
    pauseButton->UpdateState();
    // Paused numbers take the theme's soft text: dimmed, yet still readable on the buttons' light face.
    const mw::Color numbers = paused ? kPausedNumbers : mw::Color{0, 0, 0, 1};
    for (auto& button : resourceButtons) {
        if (auto* alive = button.TryGet())
            if (auto* label = alive->text.TryGet()) label->color = numbers;
    }
    widget::Show(coverPauseText, PresentationUtil::Trans("inactive"));
    widget::Show(coverPauseImg, paused);
    // During Show this hook runs before a subclass has filled its own content, so an override must
    // cope with widgets that are not set up yet.
    OnPauseStateUpdated(paused);
}

}  // namespace Vornhollow
