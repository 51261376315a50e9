/*
 * Raises a building's apartments by one purchase. Check only reads: it rejects an unknown
 * building, a reached maximum and a price above the cash. Run repeats it, raises the level,
 * refreshes the building's resource use and then charges the price noted beforehand. Population,
 * CHF value and parking are updated last, as they have to see the new level.
 */
#include "Vornhollow/Scripts/model/cmd/city/LevelUpApartmentsCmd.h"

#include <fmt/format.h>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ResourceProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/cmd/city/BuildingUse.h"
#include "Vornhollow/Scripts/model/cmd/economy/UpdatePopulationCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/UpdateCHFValueCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/UpdateParkingCmd.h"
#include "Vornhollow/Scripts/utils/ThirdPartyLogs.h"
#include "engine/core/Log.h"

namespace Vornhollow {

std::optional<Refusal> LevelUpApartmentsCmd::Check(int buildingUid) const {
    const auto building = BuildingProxy::instance().GetActiveBuildingDataByUid(buildingUid);
    if (!building) return Refusal{mw::LogLevel::Error, fmt::format("LevelUpApartmentsCmd no building {}", buildingUid)};
    // Asked before the costs, so at the top level the player is never told that cash is missing.
    if (building->MaxApartmentsReached()) return Refusal{mw::LogLevel::Error, "LevelUpApartmentsCmd max reached"};
    if (building->GetApartmentsLevelupCosts() > PlayerProxy::instance().SoftCurrency())
        return Refusal::ShortOf(Currency::SOFT, "LevelUpApartmentsCmd not enough cash");
    return std::nullopt;
}

void LevelUpApartmentsCmd::Run(int buildingUid) {
    mw::Log::Debug("LevelUpApartmentsCmd {}", buildingUid);
    if (const auto refusal = Check(buildingUid)) return refusal->Report();
    auto& buildings = BuildingProxy::instance();
    auto& player = PlayerProxy::instance();
    const auto building = buildings.GetActiveBuildingDataByUid(buildingUid);
    // Read before the level is raised: the costs come from the building's record, which
    // LevelUpApartments is about to change.
    const float price = building->GetApartmentsLevelupCosts();

    buildings.LevelUpApartments(buildingUid);
    // A paused or unfinished building uses nothing; its use is registered when it runs.
    BuildingUse::Refresh(buildingUid);
    player.DeductSoftCurrency(price);
    ThirdPartyLogs::DeductCurrency(CurrencyData(Currency::SOFT, price));
    // Sent after the refresh, so that listeners find the new use already in place.
    ResourceProxy::instance().TriggerEvent(ResourceProxy::EVENT_CHANGED_USING_RESOURCES, buildingUid);
    UpdatePopulationCmd().Run();
    UpdateCHFValueCmd().Run();
    UpdateParkingCmd().Run();
    // Asked again after the raise: if the maximum were 5, the step from 4 to 5 plays the maximum
    // sound and the steps before it the upgrade sound.
    SoundProxy::instance().PlayOnce(building->MaxApartmentsReached() ? SoundProxy::SND_MAX_REACHED
                                                                     : SoundProxy::SND_UPGRADE_POP);
    ScreenProxy::instance().HapticFeedbackLight();
    ServerLogCmd().Run("levelupapartments");
}

}  // namespace Vornhollow
