/*
 * Answers the booster screens' questions from whichever of two records is set, karma or cash,
 * reading it afresh at each call. The methods test the karma record first and the cash record
 * second, and fall back to an empty, zero or placeholder answer when neither is set. A cash record
 * may also lack its config, so the methods that need its duration, multiplier or price test for
 * that separately.
 */
#include "Vornhollow/Scripts/view/popups/boosters/BoosterDataWrapper.h"

#include <algorithm>

#include "Vornhollow/Scripts/model/CashBoosterProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/model/vo/BoosterData.h"
#include "Vornhollow/Scripts/model/vo/CashBoosterData.h"
#include "Vornhollow/Scripts/model/vo/PlayerRewardUtil.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/TimeUtil.h"
#include "engine/core/Log.h"

namespace Vornhollow {

namespace {

// Returned as it is, untranslated, for a title with no record and for a description with no record
// or no cash config.
constexpr const char* kNotSet = "Data not set";

}  // namespace

// Null is logged, not refused: the wrapper stays empty and its getters give their fallbacks, such
// as 0 from Quantity().
BoosterDataWrapper::BoosterDataWrapper(BoosterData* karma) : karmaBoosterData(karma) {
    if (!karma) mw::Log::Error("BoosterDataWrapper null passed for BoosterData");
}

BoosterDataWrapper::BoosterDataWrapper(CashBoosterData* cash) : cashBoosterData(cash) {
    if (!cash) mw::Log::Error("BoosterDataWrapper null passed for CashBoosterData");
}

bool BoosterDataWrapper::IsMinionBooster() const {
    if (!karmaBoosterData) return false;
    const auto& minions = PlayerRewardUtil::MinionBoosters;
    return std::find(minions.begin(), minions.end(), karmaBoosterData->type) != minions.end();
}

bool BoosterDataWrapper::IsVideoBooster() const {
    return !karmaBoosterData && cashBoosterData && cashBoosterData->id == CashBoosterProxy::VIDEO_BOOSTER_ID;
}

std::string BoosterDataWrapper::GetTitle() const {
    if (karmaBoosterData) return PresentationUtil::GetKarmaBoosterTitle(karmaBoosterData->type).value_or("");
    if (cashBoosterData) return PresentationUtil::Trans("income_boosters");
    return kNotSet;
}

int BoosterDataWrapper::DurationSec() const {
    if (karmaBoosterData) return BoosterData::GetKarmaBoosterTicks(karmaBoosterData->type);
    if (!cashBoosterData) return 0;
    // Tested before config, so the video booster has a duration even without one; MAX_IDLE_TIME
    // must hold at least one entry.
    if (IsVideoBooster()) return BalanceGlobals::MAX_IDLE_TIME.front();
    return cashBoosterData->config ? cashBoosterData->config->durationSec : 0;
}

std::string BoosterDataWrapper::GetDescByTime(int seconds) const {
    if (karmaBoosterData) return PresentationUtil::GetKarmaBoosterDesc(karmaBoosterData->type, seconds).value_or("");
    if (!cashBoosterData || !cashBoosterData->config) return kNotSet;
    return PresentationUtil::Trans("booster_cash_mult_time",
                                   PresentationUtil::MultiplierString(cashBoosterData->config->multiplier),
                                   PresentationUtil::GetTime(seconds));
}

// A quantity of zero or less has no price, and neither has a karma type without a cost. For karma
// the unit price is multiplied here, so 3 boosters at 5 each give 15 in the same currency; a cash
// booster leaves the whole sum to its config.
std::optional<CurrencyData> BoosterDataWrapper::GetPriceWithQuantity(int n) const {
    if (n <= 0) return std::nullopt;
    if (karmaBoosterData) {
        const auto price = BoosterData::GetKarmaBoosterCosts(karmaBoosterData->type);
        if (!price) return std::nullopt;
        return CurrencyData(price->type, price->value * static_cast<float>(n));
    }
    if (cashBoosterData && cashBoosterData->config) return cashBoosterData->config->GetPriceWithQuantity(n);
    return std::nullopt;
}

int BoosterDataWrapper::Quantity() const {
    if (karmaBoosterData) return karmaBoosterData->quantity;
    return cashBoosterData ? cashBoosterData->quantity : 0;
}

int BoosterDataWrapper::SecondsLeft() const {
    if (karmaBoosterData) return karmaBoosterData->SecLeft();
    return cashBoosterData ? cashBoosterData->GetTimeRange().SecondsLeft() : 0;
}

std::optional<TimeRange> BoosterDataWrapper::GetTimeRange() const {
    if (karmaBoosterData) {
        // The karma range is rebuilt from the seconds left at each call: at second 1000 with 60
        // left it runs from 999 to 1059.
        const int from = TimeUtil::CurrentSec() - 1;
        return TimeRange(from, from + karmaBoosterData->SecLeft());
    }
    if (cashBoosterData) return cashBoosterData->GetTimeRange();
    return std::nullopt;
}

}  // namespace Vornhollow
