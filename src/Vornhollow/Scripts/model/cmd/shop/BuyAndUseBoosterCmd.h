#pragma once

namespace Vornhollow {

class BoosterDataWrapper;

/// The booster screens' one entry for buying and activating boosters. Cash boosters are bought for gems into the
/// city's stock and activated from it; buying and using at once buys only what the stock lacks.
class BuyAndUseBoosterCmd {
public:
    /// The booster screens' forms: a cash booster goes to the forms below; a wrapper with no booster does nothing.
    bool RunBuy(const BoosterDataWrapper& w, int selectedQuantity);
    void RunUse(const BoosterDataWrapper& w, int selectedQuantity);
    bool RunBuyAndUse(const BoosterDataWrapper& w, int selectedQuantity);

    bool RunBuyCashBooster(int cashBoosterId, int totalToBuy);
    void RunUseCashBooster(int cashBoosterId, int selectedQuantity);
    bool RunBuyAndUseCashBooster(int cashBoosterId, int selectedQuantity);
};

}  // namespace Vornhollow
