#pragma once

namespace Vornhollow {

/// The booster screens' one entry for buying and activating boosters. Cash boosters are bought for gems into the
/// city's stock and activated from it; buying and using at once buys only what the stock lacks.
class BuyAndUseBoosterCmd {
public:
    // TODO(BoosterDataWrapper): RunBuy(w, n), RunUse(w, n) and RunBuyAndUse(w, n), which hand a cash booster's id
    // to the forms below and a karma booster to BuyAndUseKarmaBoostCmd

    bool RunBuyCashBooster(int cashBoosterId, int totalToBuy);
    void RunUseCashBooster(int cashBoosterId, int selectedQuantity);
    bool RunBuyAndUseCashBooster(int cashBoosterId, int selectedQuantity);
};

}  // namespace Vornhollow
