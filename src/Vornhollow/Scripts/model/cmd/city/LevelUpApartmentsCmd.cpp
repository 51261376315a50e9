#include "Vornhollow/Scripts/model/cmd/city/LevelUpApartmentsCmd.h"

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ResourceProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/cmd/city/BuildingUse.h"
#include "Vornhollow/Scripts/model/cmd/economy/UpdatePopulationCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/UpdateCHFValueCmd.h"
#include "Vornhollow/Scripts/utils/ThirdPartyLogs.h"
#include "engine/core/Log.h"

namespace Vornhollow {

void LevelUpApartmentsCmd::Run(int buildingUid) {
    mw::Log::Debug("LevelUpApartmentsCmd {}", buildingUid);
    auto& buildings = BuildingProxy::instance();
    auto& player = PlayerProxy::instance();
    const auto building = buildings.GetActiveBuildingDataByUid(buildingUid);
    if (!building) return mw::Log::Error("LevelUpApartmentsCmd no building {}", buildingUid);
    if (building->MaxApartmentsReached()) return mw::Log::Error("LevelUpApartmentsCmd max reached");
    const float price = building->GetApartmentsLevelupCosts();
    if (price > player.SoftCurrency()) return mw::Log::Debug("LevelUpApartmentsCmd not enough cash");

    buildings.LevelUpApartments(buildingUid);
    // A paused or unfinished building uses nothing; its use is registered when it runs.
    BuildingUse::Refresh(buildingUid);
    player.DeductSoftCurrency(price);
    ThirdPartyLogs::DeductCurrency(CurrencyData(Currency::SOFT, price));
    ResourceProxy::instance().TriggerEvent(ResourceProxy::EVENT_CHANGED_USING_RESOURCES, buildingUid);
    UpdatePopulationCmd().Run();
    UpdateCHFValueCmd().Run();
    // TODO(UpdateParkingCmd): UpdateParkingCmd().Run();
    SoundProxy::instance().PlayOnce(building->MaxApartmentsReached() ? SoundProxy::SND_MAX_REACHED
                                                                     : SoundProxy::SND_UPGRADE_POP);
    ScreenProxy::instance().HapticFeedbackLight();
    ServerLogCmd().Run("levelupapartments");
}

}  // namespace Vornhollow
