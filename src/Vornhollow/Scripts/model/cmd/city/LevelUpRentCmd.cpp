/*
 * Raises the rent level of one building for soft currency. Run stops at the first refusal from
 * Check. Otherwise it takes the price, has BuildingProxy raise the rent, completes the matching
 * quest task, gives feedback and refreshes the CHF value. The price is read before the raise and
 * the top-level test for the sound after it, so the order of these calls matters.
 */
#include "Vornhollow/Scripts/model/cmd/city/LevelUpRentCmd.h"

#include <fmt/format.h>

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

std::optional<Refusal> LevelUpRentCmd::Check(int buildingUid) const {
    const auto building = BuildingProxy::instance().GetActiveBuildingDataByUid(buildingUid);
    if (!building) return Refusal{mw::LogLevel::Error, fmt::format("LevelUpRentCmd no building {}", buildingUid)};
    // A balance equal to the cost is enough: with a cost of 500, a balance of 500 passes and 499
    // is refused.
    if (building->GetRentLevelupCosts() > PlayerProxy::instance().SoftCurrency())
        return Refusal::ShortOf(Currency::SOFT, "LevelUpRentCmd not enough cash");
    if (building->MaxRentReached()) return Refusal{mw::LogLevel::Debug, "LevelUpRentCmd max reached"};
    if (!building->IsBuilt()) return Refusal{mw::LogLevel::Debug, "LevelUpRentCmd not built"};
    return std::nullopt;
}

void LevelUpRentCmd::Run(int buildingUid) {
    mw::Log::Debug("LevelUpRentCmd {}", buildingUid);
    if (const auto refusal = Check(buildingUid)) return refusal->Report();
    auto& buildings = BuildingProxy::instance();
    auto& player = PlayerProxy::instance();
    const auto building = buildings.GetActiveBuildingDataByUid(buildingUid);
    // Kept in a local so that the deduction and the third-party log get the same amount, whatever
    // the raise does to the next cost.
    const float price = building->GetRentLevelupCosts();

    player.DeductSoftCurrency(price);
    ThirdPartyLogs::DeductCurrency(CurrencyData(Currency::SOFT, price));
    buildings.LevelUpRent(buildingUid);
    // The quest task is completed only once the raise is done, so a refused attempt never counts
    // towards it.
    QuestProxy::instance().CompleteTask(QuestJobType::UPGRADE_BUILDING, QuestElementType::ANY, buildingUid);
    ScreenProxy::instance().HapticFeedbackLight();
    // The record is asked again after the raise, so reaching the top level has its own sound.
    SoundProxy::instance().PlayOnce(building->MaxRentReached() ? SoundProxy::SND_MAX_REACHED
                                                               : SoundProxy::SND_UPGRADE_POP);
    UpdateCHFValueCmd().Run();
    ServerLogCmd().Run("leveluprent");
}

}  // namespace Vornhollow
