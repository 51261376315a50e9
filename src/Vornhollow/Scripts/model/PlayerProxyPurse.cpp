/*
 * Moves money in and out of the player's gems and the current city's cash, and manages the cash a
 * city earns while it is idle. Gem and cash balances are floored at zero when they change, and
 * spending cash also earns karma. Idle cash gathers together with the seconds it paid for;
 * retrieving it uses those seconds up from the city's idle-time allowance. That allowance is
 * clamped to the first and last idle tiers whenever a limit is read from it.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/utils/TimeUtil.h"
#include "engine/core/Rounding.h"

// The purse: gems, the current city's cash and its idle bank.
namespace Vornhollow {
namespace {

constexpr float kSmallestCashChange = 0.00001f;

}  // namespace

float PlayerProxy::GetCurrency(Currency currency) const {
    if (!playerData) return 0;
    switch (currency) {
        case Currency::HARD: return static_cast<float>(playerData->hardCurrency);
        case Currency::SOFT: return playerData->GetSC();
        case Currency::IDLE: return playerData->GetIdleSC();
    }
    return 0;
}

float PlayerProxy::GetIdleSoftCurrencyByCity(int cityIndex) const {
    const CityPlayerData* city = GetCityPlayerData(cityIndex);
    return city ? city->idleSoftCurrency : 0;
}

void PlayerProxy::ChangeSoftCurrency(float n) {
    // The negated test also drops NaN.
    if (!(std::abs(n) > kSmallestCashChange)) return;
    CityPlayerData* city = GetCityPlayerData();
    if (!city) return;
    const float sum = city->softCurrency + n;
    // Overspending empties the purse instead of failing: 100 minus 150 leaves 0, so callers must
    // check affordability first.
    city->softCurrency = sum <= 0 ? 0 : sum;
    SetDirty();
    // One karma per spend, whatever its size.
    if (n < 0) IncKarma(1);
}

// Only cash and gems can be changed here; an IDLE amount is ignored.
void PlayerProxy::ChangeCurrency(float n, Currency currency) {
    if (currency == Currency::SOFT) return ChangeSoftCurrency(n);
    if (currency != Currency::HARD || !playerData) return;
    // The amount is rounded to whole gems before it is added in 64 bits, then the result is
    // saturated and floored: 5 gems and a change of -8 give 0.
    playerData->hardCurrency =
        std::max(0, mw::SaturateToInt(std::int64_t{playerData->hardCurrency} + mw::RoundToInt<std::int64_t>(n)));
    SetDirty();
}

void PlayerProxy::PayReward(const CurrencyData& reward, std::string kind, std::string source) {
    // Written as a negated test so that NaN is refused along with zero and negative rewards.
    if (!(reward.value > 0)) return;
    // Read before the change, so that the callback receives the balance on both sides of the
    // payment.
    const float before = GetCurrency(reward.type);
    ChangeCurrency(reward);
    if (onRewardPaid) onRewardPaid({std::move(kind), std::move(source), reward, before, GetCurrency(reward.type)});
}

void PlayerProxy::DeductCurrency(const CurrencyData& cd) {
    if (cd.type == Currency::SOFT) return ChangeSoftCurrency(-cd.value);
    if (cd.type != Currency::HARD || !playerData) return;
    playerData->hardCurrency =
        std::max(0, mw::SaturateToInt(std::int64_t{playerData->hardCurrency} - mw::RoundToInt<std::int64_t>(cd.value)));
    SetDirty();
}

// Also pays the amount at once, so it belongs in the tick: ten calls with 5 credit 50.
void PlayerProxy::SetIncomePerTick(float v) {
    incomePerTick = v;
    ChangeSoftCurrency(v);
}

void PlayerProxy::SetCoinsIdle(float n) {
    CityPlayerData* city = GetCityPlayerData();
    if (!city) return;
    city->idleSoftCurrency = n;
    SetDirty();
}

void PlayerProxy::AddPurchaseddHc(int total) {
    if (!playerData) return;
    playerData->totalHcPurchased += total;
    SetDirty();
}

// Level 2 and values outside the table leave idle cash unchanged with a factor of 1.
float PlayerProxy::GetIdleCashMultBySatisfactionLevel(int sl) const {
    switch (sl) {
        case 0: return IsInPunishment() ? 0.01f : 0.6f;
        case 1: return 0.8f;
        case 3: return 1.2f;
        default: return 1;
    }
}

int PlayerProxy::MaxIdleSecOf(const CityPlayerData& city) {
    return std::clamp(city.addIdleCashTimeSec, BalanceGlobals::MAX_IDLE_TIME.front(),
                      BalanceGlobals::MAX_IDLE_TIME.back());
}

int PlayerProxy::GetMaxIdleSec() const {
    const CityPlayerData* city = GetCityPlayerData();
    return city ? MaxIdleSecOf(*city) : BalanceGlobals::MAX_IDLE_TIME.front();
}

int PlayerProxy::GetCurrentIdleCashTimeIndex() const {
    const int maxIdle = GetMaxIdleSec();
    const auto& tiers = BalanceGlobals::MAX_IDLE_TIME;
    // Picks the first tier that covers the allowance. With tiers of 10, 20 and 40, an allowance of
    // 15 gives index 1.
    const auto found = std::ranges::find_if(tiers, [maxIdle](int tier) { return tier >= maxIdle; });
    return found == tiers.end() ? 0 : static_cast<int>(found - tiers.begin());
}

int PlayerProxy::ApplyIdleCashTimeBooster() {
    const int index = GetCurrentIdleCashTimeIndex();
    CityPlayerData* city = GetCityPlayerData();
    if (!city) return index;
    // Adds the length of the current tier, capped at the last one. With tiers of 10, 20 and 40, an
    // allowance of 15 becomes 35, and a second use stops at 40. The index returned is the one from
    // before the raise.
    city->addIdleCashTimeSec =
        std::min(BalanceGlobals::MAX_IDLE_TIME.back(),
                 GetMaxIdleSec() + BalanceGlobals::MAX_IDLE_TIME[static_cast<std::size_t>(index)]);
    SetDirty();
    return index;
}

float PlayerProxy::AddIdleCashToCollect(int secondsPassed, float cash2Collect) {
    CityPlayerData* city = GetCityPlayerData();
    if (!city) return cash2Collect;
    // Seconds that pay nothing must not be booked: collecting them would use up the idle-time bank for no cash.
    if (cash2Collect > 0)
        city->idleCashToCollectSecPassed = mw::SaturatingAdd(city->idleCashToCollectSecPassed, secondsPassed);
    city->idleCashToCollect += cash2Collect;
    SetDirty();
    return cash2Collect;
}

float PlayerProxy::RetrieveIdleCash() {
    CityPlayerData* city = GetCityPlayerData();
    if (!city) return 0;
    // Must run before the counter is cleared below, as it charges those seconds to the allowance:
    // 100 with 30 booked leaves 70, and it does not go below 0.
    city->addIdleCashTimeSec = std::max(0, city->addIdleCashTimeSec - city->idleCashToCollectSecPassed);
    const float cash = city->idleCashToCollect;
    city->idleCashToCollect = 0;
    city->idleCashToCollectSecPassed = 0;
    SetDirty();
    return cash;
}

float PlayerProxy::GetIdleCashToCollect() const {
    const CityPlayerData* city = GetCityPlayerData();
    return city ? city->idleCashToCollect : 0;
}

TimeRange PlayerProxy::GetTimeCityWentToBackground(int cityIndex) const {
    const int now = TimeUtil::CurrentSec();
    const CityPlayerData* city = GetCityPlayerData(cityIndex);
    // An unknown city yields an empty range, which starts and ends now.
    if (!city) return TimeRange(now, now);
    TimeRange range(mw::SaturateToInt(city->timestampCityGoesIntoBackground), now);
    range.SetMaxRange(MaxIdleSecOf(*city));
    return range;
}

}  // namespace Vornhollow
