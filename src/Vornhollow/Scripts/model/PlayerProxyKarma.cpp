/*
 * Keeps the current city's karma between spends and resets, holds the stock and countdown of the
 * boosters, and turns running boosters into a production factor and a game speed. Booster changes
 * are written straight into the city's records, which the lookup methods hand out as pointers, and
 * null or a neutral value is the answer when no city is loaded. Stock and countdown are separate:
 * starting a boost does not take one from stock. The speed is cached, so it has to be recomputed
 * after its booster changes.
 */
#include <algorithm>
#include <cstdint>
#include <vector>

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/vo/PlayerRewardUtil.h"
#include "Vornhollow/Scripts/utils/RandomUtils.h"
#include "Vornhollow/Scripts/utils/TimeUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Rounding.h"

// Karma, and the boosters it buys: their stock, their countdowns and what they do to production and speed.
namespace Vornhollow {

using enum PlayerReward;

int PlayerProxy::GetKarma() const {
    const CityPlayerData* city = GetCityPlayerData();
    return city ? city->karma : 0;
}

int PlayerProxy::GetKarmaMax() const {
    const CityPlayerData* city = GetCityPlayerData();
    return city ? city->karmaMax : 0;
}

void PlayerProxy::IncKarma(int incBy) {
    CityPlayerData* city = GetCityPlayerData();
    if (!city || !playerData) return;
    // The balance stops at the cap while the lifetime total takes the full amount: at 95 of 100, a
    // gain of 10 leaves 100 but adds 10 to the total. The outer max keeps that total from falling
    // below the balance.
    city->karma = std::min(city->karmaMax, city->karma + incBy);
    playerData->overallKarmaReceived = std::max(playerData->overallKarmaReceived + incBy, city->karma);
    SetDirty();
}

void PlayerProxy::ResetKarma(int districtLevel) {
    CityPlayerData* city = GetCityPlayerData();
    if (!city) return;
    city->karma = 0;
    // Level 1 gets the plain starting cap; level 3 gets it plus two steps of KARMA_START_ADD.
    city->karmaMax = BalanceGlobals::KARMA_START_MAX + (districtLevel - 1) * BalanceGlobals::KARMA_START_ADD;
    SetDirty();
}

const BoosterData* PlayerProxy::GetKarmaBooster(PlayerReward pr) const {
    const CityPlayerData* city = GetCityPlayerData();
    return city ? city->GetBooster(pr) : nullptr;
}

BoosterData* PlayerProxy::GetKarmaBooster(PlayerReward pr) {
    // Shares the const lookup. The cast only removes the const that as_const added, because this
    // overload runs on a non-const object.
    return const_cast<BoosterData*>(std::as_const(*this).GetKarmaBooster(pr));
}

int PlayerProxy::GetSecLeft(PlayerReward vr) const {
    const BoosterData* booster = GetKarmaBooster(vr);
    return booster ? booster->SecLeft() : 0;
}

void PlayerProxy::AddSecLeft(PlayerReward vr, int sec) {
    BoosterData* booster = GetKarmaBooster(vr);
    if (!booster) return;
    // A running countdown is extended and an expired one starts from now. At second 1000, adding
    // 600 to a booster ending at 1300 gives 1900, but to one that ended at 400 gives 1600. The sum
    // is 64-bit so that it can be saturated rather than overflow.
    const std::int64_t from = std::max<std::int64_t>(TimeUtil::CurrentSec(), booster->completeTimestamp);
    booster->completeTimestamp = mw::SaturateToInt(from + sec);
    booster->isActive = true;
    SetDirty();
}

BoosterData* PlayerProxy::AddKarmaBoosters(PlayerReward pr, int quantity) {
    if (quantity <= 0 || !PlayerRewardUtil::IsKarmaBooster(pr)) return nullptr;
    BoosterData* booster = GetKarmaBooster(pr);
    if (!booster) return nullptr;
    booster->quantity += quantity;
    SetDirty();
    TriggerEvent(EVENT_BOOSTER_QUANTITY_CHANGED);
    return booster;
}

void PlayerProxy::DecrementKarmaBooster(PlayerReward pr, int quantity) {
    BoosterData* booster = GetKarmaBooster(pr);
    // All or nothing: asking for 3 with 2 in stock leaves the 2 and raises no event.
    if (!booster || booster->quantity < quantity || !PlayerRewardUtil::IsKarmaBooster(pr)) return;
    booster->quantity -= quantity;
    SetDirty();
    TriggerEvent(EVENT_BOOSTER_QUANTITY_CHANGED);
}

BoosterData* PlayerProxy::AddRandomKarmaBooster() {
    CityPlayerData* city = GetCityPlayerData();
    if (!city) return nullptr;
    // A booster the city has none of is preferred; only when there is none does the draw go over
    // all karma boosters, whatever their stock.
    BoosterData* booster = city->GetRandEmptyKarmaBooster();
    if (!booster) {
        std::vector<BoosterData*> karmaBoosters;
        for (BoosterData& record : city->boosters) {
            if (PlayerRewardUtil::IsKarmaBooster(record.type)) karmaBoosters.push_back(&record);
        }
        if (karmaBoosters.empty()) return nullptr;
        booster =
            karmaBoosters[static_cast<std::size_t>(RandomUtils::Range(0, static_cast<int>(karmaBoosters.size())))];
    }
    booster->quantity += 1;
    TriggerEvent(EVENT_BOOSTER_QUANTITY_CHANGED);
    SetDirty();
    return booster;
}

int PlayerProxy::GetTotalKarmaBoostersInInventory() const {
    const CityPlayerData* city = GetCityPlayerData();
    if (!city) return 0;
    int total = 0;
    for (const BoosterData& booster : city->boosters) total += booster.quantity;
    return total;
}

bool PlayerProxy::IsProductionReward(PlayerReward vr) {
    return std::ranges::find(PlayerRewardUtil::ProductionBoosters, vr) != PlayerRewardUtil::ProductionBoosters.end();
}

PlayerReward PlayerProxy::GetRewardForResourceType(ResourceType rt) {
    return PlayerRewardUtil::GetRewardForResourceType(rt);
}

float PlayerProxy::GetProductionMult(PlayerReward vr) const {
    // The countdown decides, not isActive, so the factor falls back to 1 as soon as no seconds are
    // left.
    if (IsProductionReward(vr) && GetSecLeft(vr) > 0) return static_cast<float>(BalanceGlobals::PRODUCTION_BOOST_MULT);
    return 1;
}

void PlayerProxy::BeginProductionBoost(PlayerReward vr) {
    // Starting a boost that still runs lengthens it, since AddSecLeft adds to the later of now and
    // its end.
    AddSecLeft(vr, BalanceGlobals::PRODUCTION_BOOST_TICKS);
    TriggerEvent(EVENT_CHANGE_PRODUCTION_BOOST);
}

int PlayerProxy::GetSpeed() {
    // Zero means not computed yet. UpdateCurrentSpeed stores 1 or 2, so later calls return the
    // cached value until someone updates it.
    if (currentSpeed == 0) UpdateCurrentSpeed();
    return currentSpeed;
}

void PlayerProxy::UpdateCurrentSpeed() {
    if (!playerData) {
        currentSpeed = 1;
        return mw::Log::Debug("PlayerProxy UpdateCurrentSpeed(no player data) {}", currentSpeed);
    }
    const CityPlayerData* city = GetCityPlayerData();
    currentSpeed = city && city->BoosterIsActive(KARMA_GAME_SPEED) ? 2 : 1;
    if (currentSpeed == 2) mw::Log::Debug("PlayerProxy UpdateCurrentSpeed {}", currentSpeed);
}

void PlayerProxy::BeginSpeedUp() {
    UpdateCurrentSpeed();
    TriggerEvent(EVENT_CHANGE_SPEEDUP);
}

}  // namespace Vornhollow
