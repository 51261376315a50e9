#include "Vornhollow/Scripts/model/cmd/city/LevelUpRentCmd.h"

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/UpdateCHFValueCmd.h"
#include "Vornhollow/Scripts/utils/ThirdPartyLogs.h"
#include "engine/core/Log.h"

namespace Vornhollow {

void LevelUpRentCmd::Run(int buildingUid) {
    mw::Log::Debug("LevelUpRentCmd {}", buildingUid);
    auto& buildings = BuildingProxy::instance();
    auto& player = PlayerProxy::instance();
    const auto building = buildings.GetActiveBuildingDataByUid(buildingUid);
    if (!building) return mw::Log::Error("LevelUpRentCmd no building {}", buildingUid);
    const float price = building->GetRentLevelupCosts();

    if (price > player.SoftCurrency()) return mw::Log::Debug("LevelUpRentCmd not enough cash");
    if (building->MaxRentReached()) return mw::Log::Debug("LevelUpRentCmd max reached");
    if (!building->IsBuilt()) return mw::Log::Debug("LevelUpRentCmd not built");

    player.DeductSoftCurrency(price);
    ThirdPartyLogs::DeductCurrency(CurrencyData(Currency::SOFT, price));
    buildings.LevelUpRent(buildingUid);
    QuestProxy::instance().CompleteTask(QuestJobType::UPGRADE_BUILDING, QuestElementType::ANY, buildingUid);
    ScreenProxy::instance().HapticFeedbackLight();
    SoundProxy::instance().PlayOnce(building->MaxRentReached() ? SoundProxy::SND_MAX_REACHED
                                                               : SoundProxy::SND_UPGRADE_POP);
    UpdateCHFValueCmd().Run();
    ServerLogCmd().Run("leveluprent");
}

}  // namespace Vornhollow
