/*
 * Looks up, filters and creates a city's booster records and turns its built share into a
 * percentage. The pointers handed out lead into the boosters vector, so they hold only until a
 * record is added, as SetupBoosters may do. A kind without a record gives null, which
 * BoosterIsActive counts as not running.
 */
#include "Vornhollow/Scripts/model/vo/CityPlayerData.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Vornhollow/Scripts/model/vo/PlayerRewardUtil.h"
#include "Vornhollow/Scripts/utils/RandomUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace Vornhollow {

const BoosterData* CityPlayerData::GetBooster(PlayerReward pr) const {
    const auto found = std::ranges::find(boosters, pr, &BoosterData::type);
    return found == boosters.end() ? nullptr : &*found;
}

BoosterData* CityPlayerData::GetBooster(PlayerReward pr) {
    // std::as_const selects the const overload; without it this method would call itself forever.
    return const_cast<BoosterData*>(std::as_const(*this).GetBooster(pr));
}

bool CityPlayerData::BoosterIsActive(PlayerReward pr) const {
    const BoosterData* booster = GetBooster(pr);
    return booster && booster->SecLeft() > 0;
}

std::vector<BoosterData> CityPlayerData::GetKarmaBoosters() const {
    std::vector<BoosterData> karmaBoosters;
    for (const BoosterData& booster : boosters) {
        if (PlayerRewardUtil::IsKarmaBooster(booster.type)) karmaBoosters.push_back(booster);
    }
    return karmaBoosters;
}

// Collects pointers, not copies, so the caller can change the stock of the drawn record itself.
BoosterData* CityPlayerData::GetRandEmptyKarmaBooster() {
    std::vector<BoosterData*> empty;
    for (BoosterData& booster : boosters) {
        if (PlayerRewardUtil::IsKarmaBooster(booster.type) && booster.quantity <= 0) empty.push_back(&booster);
    }
    if (empty.empty()) return nullptr;
    return empty[static_cast<std::size_t>(RandomUtils::Range(0, static_cast<int>(empty.size())))];
}

void CityPlayerData::SetupBoosters() {
    for (const PlayerReward kind : PlayerRewardUtil::AllBoosters) {
        if (!GetBooster(kind)) boosters.push_back(BoosterData{.type = kind});
    }
}

int CityPlayerData::GetBuildProgressPercent() const {
    if (builtProgress < 0.01f) return 0;
    // A share of 0.5 gives 51. The cap stops a share of 1 from giving 101, and 0.995 already shows
    // 100, so 100 does not prove the city is finished.
    return std::min(100, mw::FloorToInt(builtProgress * 100 + 1));
}

void CityPlayerData::FixBuildProgressTicks(int estimate) {
    if (isLocked || buildProgressTicks > 0 || builtProgress <= 0.01f) return;
    mw::Log::Info("PlayerData FixBuildProgressTicks {}", estimate);
    buildProgressTicks = estimate;
}

}  // namespace Vornhollow
