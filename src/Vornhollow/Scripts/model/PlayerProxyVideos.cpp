/*
 * Tracks a single pending rewarded video: what it pays for, the caller's data and when it was
 * requested. While one is pending no other is ready, until CompletedVideoReward clears all three.
 */
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/utils/AdsHandler.h"
#include "Vornhollow/Scripts/utils/TimeUtil.h"

// The rewarded videos: what the pending one pays for, and how many were watched.
namespace Vornhollow {

using enum PlayerReward;

bool PlayerProxy::AdsReady() const {
    if (currentVideoReward != UNDEFINED) return false;
    return AdsHandler::IsVideoReady();
}

void PlayerProxy::RequestVideoReward(const std::string& placement, PlayerReward vr, std::any pRequestAdData) {
    if (!AdsReady()) return;
    // The request is recorded before the video is shown, so code that runs during Show already
    // finds the pending reward.
    RequestVideoRewardDebug(placement, vr, std::move(pRequestAdData));
    AdsHandler::Show(placement);
}

void PlayerProxy::RequestVideoRewardDebug(const std::string&, PlayerReward vr, std::any pRequestAdData) {
    requestAdData = std::move(pRequestAdData);
    requestAdTimestamp = TimeUtil::CurrentSec();
    currentVideoReward = vr;
}

void PlayerProxy::CompletedVideoReward() {
    requestAdData.reset();
    currentVideoReward = UNDEFINED;
    requestAdTimestamp = 0;
}

int PlayerProxy::GetSecSinceLastVideoRequestRequest() const {
    // Zero marks that no request is pending; without this test the result would be the whole
    // current timestamp.
    if (requestAdTimestamp == 0) return 0;
    return TimeUtil::CurrentSec() - requestAdTimestamp;
}

int PlayerProxy::IncTotalVideosWatched() {
    if (!playerData) return 0;
    playerData->totalVideosWatched += 1;
    SetDirty();
    return playerData->totalVideosWatched;
}

}  // namespace Vornhollow
