/*
 * Charges the price for finishing a building and cuts its remaining time to one tick. Check and
 * Run both go through PriceOf with the same shown price, so they agree on the amount.
 */
#include "Vornhollow/Scripts/model/cmd/city/CompleteBuildingCmd.h"

#include <algorithm>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "Vornhollow/Scripts/utils/ThirdPartyLogs.h"
#include "engine/core/NumberText.h"

namespace Vornhollow {

namespace {

// Takes the lower of the current and the shown price: shown 5 and now 6 charges 5, shown 5 and now
// 4 charges 4. A shown price in another currency is ignored.
CurrencyData PriceOf(int buildingUid, const std::optional<CurrencyData>& shownCosts) {
    CurrencyData price = BalancingUtils::instance().GetToCompleteBuildingCosts(buildingUid);
    if (shownCosts && shownCosts->type == price.type) price.value = std::min(price.value, shownCosts->value);
    return price;
}

}  // namespace

std::optional<Refusal> CompleteBuildingCmd::Check(int buildingUid, std::optional<CurrencyData> shownCosts) const {
    if (!BuildingProxy::instance().GetActiveBuildingDataByUid(buildingUid)) return Refusal{};
    const CurrencyData price = PriceOf(buildingUid, shownCosts);
    if (!PlayerProxy::instance().CanAfford(price)) return Refusal::ShortOf(price.type, "");
    return std::nullopt;
}

void CompleteBuildingCmd::Run(int buildingUid, std::optional<CurrencyData> shownCosts) {
    if (Check(buildingUid, shownCosts)) return;
    auto& buildings = BuildingProxy::instance();
    auto& player = PlayerProxy::instance();
    const CurrencyData price = PriceOf(buildingUid, shownCosts);
    const auto record = buildings.GetActiveBuildingDataByUid(buildingUid);

    // One tick is left, not none, so that the countdown still has a step in which to complete the
    // building.
    record->tickLeftToBuild = 1;
    // The gems are paid now: the record must reach the file with them.
    buildings.SetDirty();
    player.DeductCurrency(price);
    ThirdPartyLogs::DeductCurrency(price);
    if (price.type == Currency::HARD) ServerLogCmd().Run("completebuilding", mw::FloatText(price.value));
}

}  // namespace Vornhollow
