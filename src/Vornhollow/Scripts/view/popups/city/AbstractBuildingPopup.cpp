/*
 * Ties a building popup to one owned building and keeps its pause row, automatic pause warning and
 * utility rows current. Setup fills them once; after Listen(true), pause events redraw the pause
 * parts and screen ticks are passed on to the utility rows.
 */
#include "Vornhollow/Scripts/view/popups/city/AbstractBuildingPopup.h"

#include <stdexcept>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/view/popups/city/BuildingOverviewPauseDescEntry.h"
#include "Vornhollow/Scripts/view/popups/city/BuildingOverviewPauseEntry.h"
#include "Vornhollow/Scripts/view/popups/city/ConsumptionRows.h"
#include "engine/core/Log.h"

namespace Vornhollow {

void AbstractBuildingPopup::Setup(int buildingUid) {
    buildingData = BuildingProxy::instance().GetActiveBuildingDataByUid(buildingUid);
    // buildingData is already replaced here, so after the throw the popup holds no building,
    // BuildingUid() gives 0 and IsPaused() gives false.
    if (!buildingData) throw std::invalid_argument("a building popup needs an owned building");
    pauseEntry->Setup(buildingUid, buildingData->paused);
    ShowPauseDesc();
    consumptionRows->Setup(buildingUid);
}

int AbstractBuildingPopup::BuildingUid() const { return buildingData ? buildingData->uid : 0; }

bool AbstractBuildingPopup::IsPaused() const { return buildingData && buildingData->paused; }

void AbstractBuildingPopup::Listen(bool listen) {
    mw::Log::Debug("AbstractBuildingPopup Listen {}", listen);
    // The same call adds or removes the handlers, which are bound to this object, so each
    // Listen(true) needs a matching Listen(false).
    BuildingProxy::instance().Listen(listen, BuildingProxy::EVENT_PAUSE, {this, &AbstractBuildingPopup::OnPause});
    ScreenProxy::instance().Listen(listen, ScreenProxy::EVENT_SCREEN_TICK, {this, &AbstractBuildingPopup::OnTick});
}

void AbstractBuildingPopup::UpdatePauseState() {
    mw::Log::Debug("AbstractBuildingPopup UpdatePauseState");
    pauseEntry->Setup(BuildingUid(), IsPaused());
    ShowPauseDesc();
}

void AbstractBuildingPopup::ShowPauseDesc() {
    const bool autoPaused = buildingData && buildingData->autoPaused;
    pauseDesc->gameObject().SetActive(autoPaused);
    if (autoPaused) pauseDesc->Setup(BuildingUid());
}

void AbstractBuildingPopup::OnPause(const EventData& ed) {
    // The event carries the uid of the building concerned; those of other buildings are ignored.
    if (ed.DataInt() == BuildingUid()) UpdatePauseState();
}

void AbstractBuildingPopup::OnTick(const EventData&) { consumptionRows->OnTick(); }

}  // namespace Vornhollow
