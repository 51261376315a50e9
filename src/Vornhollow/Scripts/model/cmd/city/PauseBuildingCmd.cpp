/*
 * Switches a building between paused and running, then refreshes what depends on it. A missing
 * building or an unchanged state ends the call with an error. Otherwise BuildingProxy stores the
 * new state, the building's use of resources is dropped or refreshed, and the population, parking,
 * CHF and satisfaction commands run on the result.
 */
#include "Vornhollow/Scripts/model/cmd/city/PauseBuildingCmd.h"

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/ResourceProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/cmd/city/BuildingUse.h"
#include "Vornhollow/Scripts/model/cmd/economy/UpdateOverallSatisfactionCmd.h"
#include "Vornhollow/Scripts/model/cmd/economy/UpdatePopulationCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/UpdateCHFValueCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/UpdateParkingCmd.h"
#include "engine/core/Log.h"

namespace Vornhollow {
namespace {

// Gives the log capitalised words, where fmt would print a bool in lower case.
const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void PauseBuildingCmd::Run(int buildingUid, bool pause, bool autoPaused) {
    auto& buildings = BuildingProxy::instance();
    const auto building = buildings.GetActiveBuildingDataByUid(buildingUid);
    if (!building) return mw::Log::Error("PauseBuildingCmd no building data present for uid {}", buildingUid);
    mw::Log::Debug("PauseBuildingCmd {}, pause {}", buildingUid, TrueFalse(pause));
    // Stops a repeated request before it can play the sound or touch the resources a second time.
    if (building->paused == pause)
        return mw::Log::Error("PauseBuildingCmd building pause status not changed ({}) uid {}", TrueFalse(pause),
                              buildingUid);

    // The flag holds for resuming too, and selects only the proxy call and the logged 1 or 0.
    if (autoPaused) {
        buildings.AutoPauseBuilding(buildingUid, pause);
    } else {
        buildings.PauseBuilding(buildingUid, pause);
    }
    if (pause) {
        SoundProxy::instance().PlayOnce(SoundProxy::SND_LOCK_DOOR);
        ResourceProxy::instance().RemoveUsingResources(buildingUid);
    } else {
        SoundProxy::instance().PlayOnce(SoundProxy::SND_OPEN_DOOR);
        BuildingUse::Refresh(buildingUid);
    }
    // These run after the state and the resource use have changed, so they count the building as
    // it is now.
    UpdatePopulationCmd().Run();
    UpdateParkingCmd().Run();
    UpdateCHFValueCmd().Run(buildingUid);
    UpdateOverallSatisfactionCmd().Run();
    ServerLogCmd().Run("pausebuilding", autoPaused ? 1 : 0);
}

}  // namespace Vornhollow
