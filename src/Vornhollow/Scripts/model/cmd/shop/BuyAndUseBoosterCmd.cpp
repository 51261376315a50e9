/*
 * Buys cash boosters into the stock, activates them from it, or does both in one go. The wrapper
 * forms only pick out the cash booster's id and pass it on to the forms that take an id.
 * RunBuyAndUseCashBooster is built from the other two: it buys what is lacking and then activates
 * the full quantity. Buying reports success or refusal, while activation reports nothing to its
 * caller.
 */
#include "Vornhollow/Scripts/model/cmd/shop/BuyAndUseBoosterCmd.h"

#include <string>

#include "Vornhollow/Scripts/model/CashBoosterProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "Vornhollow/Scripts/model/vo/CashBoosterConfig.h"
#include "Vornhollow/Scripts/model/vo/CashBoosterData.h"
#include "Vornhollow/Scripts/view/popups/boosters/BoosterDataWrapper.h"
#include "Vornhollow/Scripts/view/popups/boosters/BoosterNotificationPopup.h"
#include "engine/core/Log.h"
#include "engine/core/Rounding.h"

namespace Vornhollow {
namespace {

// A multiplier of 3 gives CASH_x3, the name used for buying and starting alike.
std::string LogName(const CashBoosterConfig& config) { return "CASH_x" + std::to_string(config.multiplier); }

}  // namespace

bool BuyAndUseBoosterCmd::RunBuy(const BoosterDataWrapper& w, int selectedQuantity) {
    if (w.cashBoosterData) return RunBuyCashBooster(w.cashBoosterData->id, selectedQuantity);
    // TODO(BuyAndUseKarmaBoostCmd): BuyAndUseKarmaBoostCmd().RunBuy(w.karmaBoosterData->type, selectedQuantity)
    return false;
}

void BuyAndUseBoosterCmd::RunUse(const BoosterDataWrapper& w, int selectedQuantity) {
    if (w.cashBoosterData) return RunUseCashBooster(w.cashBoosterData->id, selectedQuantity);
    // TODO(BuyAndUseKarmaBoostCmd): BuyAndUseKarmaBoostCmd().RunUse(w.karmaBoosterData->type, selectedQuantity)
}

bool BuyAndUseBoosterCmd::RunBuyAndUse(const BoosterDataWrapper& w, int selectedQuantity) {
    if (w.cashBoosterData) return RunBuyAndUseCashBooster(w.cashBoosterData->id, selectedQuantity);
    // TODO(BuyAndUseKarmaBoostCmd): BuyAndUseKarmaBoostCmd().RunBuyAndUse(w.karmaBoosterData->type, selectedQuantity)
    return false;
}

bool BuyAndUseBoosterCmd::RunBuyCashBooster(int cashBoosterId, int totalToBuy) {
    auto& boosters = CashBoosterProxy::instance();
    auto& player = PlayerProxy::instance();
    // Video boosters are not for sale; CompleteVideoRewardCmd activates them through
    // ApplyVideoCashBooster once a video is finished.
    if (cashBoosterId == CashBoosterProxy::VIDEO_BOOSTER_ID) {
        mw::Log::Error("cant buy video cash booster");
        return false;
    }
    // Also catches the zero or negative difference that RunBuyAndUseCashBooster passes when the
    // stock already suffices.
    if (totalToBuy <= 0) {
        mw::Log::Error("BuyCashBoosterCmd invalid quantity passed");
        return false;
    }
    const auto* config = boosters.GetConfigById(cashBoosterId);
    const auto total = config ? config->GetPriceWithQuantity(totalToBuy) : std::nullopt;
    // An unknown id has no config and therefore no total, so config may be used without a test
    // after this line. A total below 1 is refused as well, so nothing is handed out for free.
    if (!total || total->value < 1 || !player.CanAfford(*total)) return false;

    // All refusals lie above: a false result means that neither the purse nor the stock has
    // changed.
    player.DeductCurrency(*total);
    boosters.AddCashBooster(cashBoosterId, totalToBuy);
    // A total of 30 for 3 boosters is logged as 30/3; a fraction in the price is cut off.
    ServerLogCmd().Run("booster_buy", LogName(*config),
                       std::to_string(mw::TruncToInt<int>(total->value)) + "/" + std::to_string(totalToBuy));
    return true;
}

void BuyAndUseBoosterCmd::RunUseCashBooster(int cashBoosterId, int selectedQuantity) {
    if (cashBoosterId == CashBoosterProxy::VIDEO_BOOSTER_ID) return mw::Log::Error("cant use video cash booster");
    auto& boosters = CashBoosterProxy::instance();
    // A refused activation must not be announced as a start.
    if (!boosters.ApplyCashBooster(cashBoosterId, selectedQuantity)) return;
    // The popup may not exist; the activation has already taken place, and the sound and log line
    // follow regardless.
    if (auto* record = boosters.GetDataById(cashBoosterId); record && BoosterNotificationPopup::instance)
        BoosterNotificationPopup::instance->Show(BoosterDataWrapper(record), selectedQuantity);
    SoundProxy::instance().PlayOnce(SoundProxy::SND_BOOSTER_START);
    if (const auto* config = boosters.GetConfigById(cashBoosterId))
        ServerLogCmd().Run("booster_start", LogName(*config), std::to_string(selectedQuantity));
}

bool BuyAndUseBoosterCmd::RunBuyAndUseCashBooster(int cashBoosterId, int selectedQuantity) {
    const auto* data = CashBoosterProxy::instance().GetDataById(cashBoosterId);
    // No record counts as an empty stock. Wanting 5 with 2 in stock buys 3 and then activates 5;
    // if the 3 cannot be paid for, the 2 are not activated either.
    const int inStock = data ? data->quantity : 0;
    // With enough in stock this buys nothing and refuses: the screens activate from the stock directly.
    if (!RunBuyCashBooster(cashBoosterId, selectedQuantity - inStock)) return false;
    RunUseCashBooster(cashBoosterId, selectedQuantity);
    // True tells that the purchase went through, not that the activation was accepted.
    return true;
}

}  // namespace Vornhollow
