/*
 * Draws a random cash booster, charges a fixed gem price and puts the booster into the stock. The
 * draw comes before the payment, so an invalid id ends the run with the gems untouched.
 */
#include "Vornhollow/Scripts/model/cmd/shop/BuyAndUseRandomCashBoosterCmd.h"

#include <string>

#include "Vornhollow/Scripts/model/CashBoosterProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "Vornhollow/Scripts/model/vo/CashBoosterConfig.h"
#include "Vornhollow/Scripts/view/popups/boosters/BoosterNotificationPopup.h"
#include "engine/core/Log.h"

namespace Vornhollow {

void BuyAndUseRandomCashBoosterCmd::Run() {
    auto& boosters = CashBoosterProxy::instance();
    auto& player = PlayerProxy::instance();
    const int id = boosters.GenerateRandomCashBoosterId();
    const auto* data = boosters.GetDataById(id);
    // The config is required here too, because the log line at the end reads its multiplier after
    // the gems are gone.
    if (!data || !data->config) return mw::Log::Error("invalid cash booster id generated {}", id);
    // The buttons that lead here test the price first and shake.
    const CurrencyData price = CurrencyData::HC(CashBoosterProxy::RANDOM_BOOSTER_GEMS);
    if (!player.CanAfford(price)) return;

    // Nothing after this point can refuse, so the gems are never taken without a booster being
    // added.
    player.DeductCurrency(price);
    boosters.AddCashBooster(id, 1);
    BoosterNotificationPopup::ShowRandomReceivedWhenFree(id);
    ServerLogCmd().Run("booster_buy", "random", std::to_string(data->config->multiplier));
}

}  // namespace Vornhollow
