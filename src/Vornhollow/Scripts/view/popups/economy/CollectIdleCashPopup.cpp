/*
 * Presents the idle cash held by PlayerProxy and leaves its collection to CollectIdleCashCmd, in
 * one of three ways: plain on closing, or doubled by video or gems. Show fills the texts and
 * decides which optional rows appear. The popup keeps no amount of its own. Both doubling handlers
 * close through DefaultPopup::Hide, because this class's own Hide would run the plain collection
 * as well.
 */
#include "Vornhollow/Scripts/view/popups/economy/CollectIdleCashPopup.h"

#include <algorithm>
#include <string>

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/cmd/economy/CollectIdleCashCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "Vornhollow/Scripts/model/vo/CityPlayerData.h"
#include "Vornhollow/Scripts/utils/MathUtil.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/TimeUtil.h"
#include "Vornhollow/Scripts/utils/common/ShakeUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(CollectIdleCashPopup);

namespace {

std::string Trans(const std::string& key) { return PresentationUtil::Trans(key); }
std::string Trans(const std::string& key, const std::string& par1) { return PresentationUtil::Trans(key, par1); }

// The time away, capped at the player's idle limit: 10000 seconds passed with a limit of 7200 give
// 7200. Without city data the result is 0.
int IdleSecondsToShow() {
    const auto& player = PlayerProxy::instance();
    const auto* city = player.GetCityPlayerData();
    const int passed = city ? city->idleCashToCollectSecPassed : 0;
    return std::min(passed, player.GetMaxIdleSec());
}

}  // namespace

void CollectIdleCashPopup::OnStarted() {
    scaleContent = false;
    constantWidth = false;
}

void CollectIdleCashPopup::Show() {
    DefaultPopup::Show();
    // Cut down to whole minutes, so 119 seconds count as 1. The log call at the end reports the
    // same number that the player sees.
    const int minutes = mw::TruncToInt<int>(TimeUtil::SecsToMinutes(static_cast<float>(IdleSecondsToShow())));
    widget::Show(idleCashTimeText, MathUtil::Abbriviate(static_cast<float>(minutes)) + Trans("minutes_append"));

    const float cash = PlayerProxy::instance().GetIdleCashToCollect();
    widget::Show(titleText, Trans("idleCashPopup_title"));
    widget::Show(incomeValueText, PresentationUtil::CurrencyLong(cash));
    // The text gets the whole doubled sum and not the extra part: 500 waiting is offered as 1000.
    widget::Show(multDescText, Trans("collect_double", PresentationUtil::CurrencyLong(cash + cash)));
    ShowGemDoubleRow(cash);
    ShowGemBoostRow();
    ServerLogCmd().Run("showidlecashpopup", minutes, mw::TruncToInt<int>(cash));
}

void CollectIdleCashPopup::ShowGemDoubleRow(float cash) {
    auto& player = PlayerProxy::instance();
    // Without this data, or with a flag value other than 1, the gem row stays hidden however large
    // the sum is. A sum equal to the threshold already qualifies.
    const auto* ab = player.GetAbTestData();
    // Small sums double by video only.
    const bool shown =
        cash >= static_cast<float>(BalanceGlobals::MAX_CASH_DOUBLE) && ab && ab->highDoubleIncomeWithVids == 1;
    widget::Show(doubleGemsButtonRow, shown);
    if (auto* label = orText.TryGet()) label->gameObject().SetActive(shown);
    if (shown) {
        const float price = BalancingUtils::instance().GetCostsForDoubleIncome().value;
        widget::Show(doubleForGemsButtonText, PresentationUtil::Abbriviate(price));
    }
    auto* inner = innerPopup.TryGet();
    auto* rect = inner ? inner->GetComponent<mw::RectTransform>() : nullptr;
    // Set in both cases, so a popup that opens again does not keep the height of its last showing.
    if (rect) rect->sizeDelta.y = shown ? heightWithGemDouble : heightWithoutGemDouble;
}

void CollectIdleCashPopup::ShowGemBoostRow() {
    const bool day7 = WillReceive7DaysReward();
    const bool lifetime = WillReceiveLifetimeGems();
    widget::Show(gemBoostRow, day7 || lifetime);
    // The two rewards are independent, and one of them is enough to keep the row.
    if (!day7 && !lifetime) return;
    int gems = day7 ? BalanceGlobals::DAY7_OFFLINE_REWARD_GEMS : 0;
    // TODO(PurchaseProxy): when lifetime, gems += PurchaseProxy::instance().lifetimeGemsPack.hc
    widget::Show(gemsValueText, "+" + PresentationUtil::Abbriviate(static_cast<float>(gems)));
}

void CollectIdleCashPopup::Hide() {
    mw::Log::Debug("CollectIdleCashPopup Hide");
    // Each route that ends in this method collects the single amount. Code that must close the
    // popup without that has to call DefaultPopup::Hide directly.
    CollectIdleCashCmd().RunWithSC();
    // TODO(ReceiveGemRewards): ReceiveGemRewards().Run()
    DefaultPopup::Hide();
}

void CollectIdleCashPopup::OnCollectDoubleButtonVid() {
    // Without a ready ad nothing is collected and the popup stays open, so the other ways to
    // collect remain.
    if (!PlayerProxy::instance().AdsReady()) return ShakeUtil::Shake(watchAdButton.TryGet());  // with the error sound
    CollectIdleCashCmd().RunWithVid();
    // TODO(ReceiveGemRewards): ReceiveGemRewards().Run()
    DefaultPopup::Hide();
}

void CollectIdleCashPopup::OnCollectDoubleButtonHc() {
    CollectIdleCashCmd command;
    // Checked before the run, so a player short of gems keeps the idle cash waiting and the popup
    // open.
    if (const auto missing = ShortOf(command.CheckWithHC()))
        return ShakeUtil::Shake(doubleGemsButtonRow.TryGet(), *missing);
    command.RunWithHC();
    // TODO(ReceiveGemRewards): ReceiveGemRewards().Run()
    DefaultPopup::Hide();
}

// A timestamp of 0 counts as no reward. Otherwise the time must lie strictly in the past: a
// timestamp equal to the current second is not due yet, and one a second older is. With the reward
// set to zero gems, nothing is ever due.
bool CollectIdleCashPopup::WillReceive7DaysReward() {
    const auto& data = PlayerProxy::instance().playerData;
    if (!data || data->timestamp7DaysOfflineReward == 0) return false;
    return data->timestamp7DaysOfflineReward < TimeUtil::CurrentSec() && BalanceGlobals::DAY7_OFFLINE_REWARD_GEMS > 0;
}

bool CollectIdleCashPopup::WillReceiveLifetimeGems() { return PlayerProxy::instance().CanCollectLifetimeGems(); }

}  // namespace Vornhollow
