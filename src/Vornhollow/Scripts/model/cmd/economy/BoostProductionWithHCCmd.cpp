/*
 * Charges the hard-currency price and then starts the boost PlayerProxy assigns to the resource
 * type; the funds are tested first, so a refused call changes nothing and writes no line.
 */
#include "Vornhollow/Scripts/model/cmd/economy/BoostProductionWithHCCmd.h"

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ResourceProxy.h"
#include "Vornhollow/Scripts/utils/ThirdPartyLogs.h"

namespace Vornhollow {

void BoostProductionWithHCCmd::Run(ResourceType rt) {
    auto& player = PlayerProxy::instance();
    const CurrencyData price(Currency::HARD, static_cast<float>(ResourceProxy::GetProductionBoostHCCosts()));
    if (!player.CanAfford(price)) return;
    player.DeductCurrency(price);
    ThirdPartyLogs::DeductCurrency(price);
    player.BeginProductionBoost(PlayerProxy::GetRewardForResourceType(rt));
}

}  // namespace Vornhollow
