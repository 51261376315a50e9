/*
 * Reads and stamps one-off moments in the player record: when a daily reward was last taken, when
 * an offline reward is due, and what the player has rated, unlocked or finished. Without a player
 * record the getters return false, zero or null and the setters do nothing.
 */
#include <cstdint>

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/utils/TimeUtil.h"
#include "engine/core/Rounding.h"

// Offers, daily rewards and the stamps of one-off moments: the tutorial, the app rating, the last statue.
namespace Vornhollow {
namespace {

// Calendar days since 1970 in UTC, rounding down for stamps before it.
std::int64_t UtcDay(std::int64_t stamp) {
    // Integer division truncates toward zero, so a stamp of -1 would land on day 0; the shifted
    // form gives -1, the day before.
    return stamp >= 0 ? stamp / TimeUtil::SEC_24h : (stamp - TimeUtil::SEC_24h + 1) / TimeUtil::SEC_24h;
}

}  // namespace

bool PlayerProxy::PurchasedNoBuildtimeOffer() const { return playerData && playerData->purchasedNoBuildtimeOffer; }

// Compares calendar days, not elapsed hours: gems taken at 23:59 UTC can be taken again at 00:00.
// A stamp of -1 refuses collection altogether.
bool PlayerProxy::CanCollectLifetimeGems() const {
    if (!playerData || playerData->timestampLastLifetimeGemsApplied == -1) return false;
    return UtcDay(TimeUtil::CurrentSec()) - UtcDay(playerData->timestampLastLifetimeGemsApplied) > 0;
}

void PlayerProxy::SetTimestampLastLifetimeGemsApplied() {
    if (!playerData) return;
    playerData->timestampLastLifetimeGemsApplied = TimeUtil::CurrentSec();
    SetDirty();
}

void PlayerProxy::DelayDay7RewardTime() {
    if (!playerData) return;
    // Counts seven days from now, not from the previous due time, so repeated calls do not add up.
    playerData->timestamp7DaysOfflineReward =
        mw::SaturateToInt(std::int64_t{TimeUtil::CurrentSec()} + TimeUtil::SEC_07d);
    SetDirty();
}

std::int64_t PlayerProxy::GetTimestampFirstStart() const { return playerData ? playerData->timestampFirstStart : 0; }

int PlayerProxy::GetRateAppStatus() const { return playerData ? playerData->rateAppStatus : 0; }

void PlayerProxy::SetRateAppStatus(int status) {
    if (!playerData) return;
    playerData->rateAppStatus = status;
    SetDirty();
}

void PlayerProxy::SetUnlockStatueTimestamp() {
    if (!playerData) return;
    playerData->lastUnlockedStatueTimestamp = TimeUtil::CurrentSec();
    SetDirty();
}

int PlayerProxy::GetLastUnlockedStatueTimestamp() const {
    return playerData ? playerData->lastUnlockedStatueTimestamp : 0;
}

void PlayerProxy::SetDidTutorial() {
    if (playerData) playerData->didTutorial = true;
}

bool PlayerProxy::GetDidTutorial() const { return playerData && playerData->didTutorial; }

ABTestData* PlayerProxy::GetAbTestData() { return playerData ? &playerData->abTests : nullptr; }

}  // namespace Vornhollow
