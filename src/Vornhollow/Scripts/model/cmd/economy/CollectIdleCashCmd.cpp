/*
 * Pays out the waiting idle cash in one of three ways along a common path: RetrieveIdleCash takes
 * the amount, PayReward books it as soft currency, and the player is saved. The plain and the
 * video way stop when the amount taken is zero or less. The gem way asks CheckWithHC before it
 * takes anything, because there a refusal must leave the cash waiting.
 */
#include "Vornhollow/Scripts/model/cmd/economy/CollectIdleCashCmd.h"

#include <any>
#include <cmath>

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "Vornhollow/Scripts/model/vo/CurrencyData.h"
#include "Vornhollow/Scripts/model/vo/PlayerReward.h"
#include "Vornhollow/Scripts/utils/AdsHandler.h"
#include "Vornhollow/Scripts/utils/ThirdPartyLogs.h"
#include "engine/core/Log.h"
#include "engine/core/Rounding.h"

namespace Vornhollow {
namespace {

constexpr const char* kIdleCash = "idle cash";

// The server log carries whole numbers.
int Whole(float cash) { return mw::TruncToInt<int>(cash); }

}  // namespace

void CollectIdleCashCmd::RunWithSC() {
    auto& player = PlayerProxy::instance();
    // Retrieving takes the cash out of what is waiting, so from here until PayReward the amount
    // lives only in this local.
    const float cash = player.RetrieveIdleCash();
    if (cash <= 0) return mw::Log::Debug("CollectIdleCashCmd RunWithSC no idle cash to collect ");
    mw::Log::Debug("CollectIdleCashCmd RunWithSC val {}", cash);
    player.PayReward({Currency::SOFT, cash}, kIdleCash, "");
    player.SaveDataImmediately();
    ThirdPartyLogs::ChangeCurrency(CurrencyData(Currency::SOFT, cash));
    ServerLogCmd().Run("collectidlecash1", Whole(cash));
    SoundProxy::instance().PlayOnce(SoundProxy::SND_CASH_REGISTER);
}

void CollectIdleCashCmd::RunWithVid() {
    auto& player = PlayerProxy::instance();
    const float cash = player.RetrieveIdleCash();
    if (cash <= 0) return mw::Log::Debug("CollectIdleCashCmd RunWithVid no idle cash to collect ");
    mw::Log::Debug("CollectIdleCashCmd RunWithVid val {}", cash);
    player.PayReward({Currency::SOFT, cash}, kIdleCash, "");
    // The single amount is paid and saved before the video is requested, so it does not depend on
    // the video being watched to the end. With 500 waiting, 500 is paid here and 500 more on
    // completion.
    player.SaveDataImmediately();
    ServerLogCmd().Run("requestvidreward");
    // The video's reward pays the same amount once more when the video completes.
    player.RequestVideoReward(AdsHandler::PLACEMENT_DOUBLE_INCODE, PlayerReward::DOUBLEINCOME,
                              std::any(CurrencyData(Currency::SOFT, cash)));
}

// Only reads the waiting amount, so it can be asked repeatedly. Gems are tested first: a player
// short of both gems and cash is told about the gems.
std::optional<Refusal> CollectIdleCashCmd::CheckWithHC() const {
    static constexpr auto kLine = "CollectIdleCashCmd RunWithHC no idle cash to collect or cant afford ";
    const auto& player = PlayerProxy::instance();
    const CurrencyData price = BalancingUtils::instance().GetCostsForDoubleIncome();
    if (!player.CanAfford(price)) return Refusal::ShortOf(price.type, kLine);
    if (player.GetIdleCashToCollect() <= 0) return Refusal{mw::LogLevel::Debug, kLine};
    return std::nullopt;
}

void CollectIdleCashCmd::RunWithHC() {
    // The pending cash stays when the gems are short.
    if (const auto refusal = CheckWithHC()) return refusal->Report();
    auto& player = PlayerProxy::instance();
    const CurrencyData price = BalancingUtils::instance().GetCostsForDoubleIncome();
    const float cash = player.RetrieveIdleCash();
    mw::Log::Debug("CollectIdleCashCmd RunWithHC val {}", cash);
    player.DeductCurrency(price);
    ThirdPartyLogs::DeductCurrency(price);
    player.PayReward({Currency::SOFT, cash * 2}, kIdleCash, "");
    ThirdPartyLogs::ChangeCurrency(CurrencyData(Currency::SOFT, cash * 2));
    // The log doubles the truncated amount while the player gets the exact double: 100.7 pays
    // 201.4 but logs 200, twice the 100 that RunWithSC would log.
    ServerLogCmd().Run("collectidlecash2", Whole(std::trunc(cash) * 2));
    SoundProxy::instance().PlayOnce(SoundProxy::SND_CASH_REGISTER);
    player.SaveDataImmediately();
}

}  // namespace Vornhollow
