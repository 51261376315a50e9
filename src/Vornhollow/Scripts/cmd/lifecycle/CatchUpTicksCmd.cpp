#include "Vornhollow/Scripts/cmd/lifecycle/CatchUpTicksCmd.h"

#include <algorithm>

#include "Vornhollow/Scripts/model/vo/BoosterData.h"

namespace Vornhollow {

void CatchUpTicksCmd::Run(int /*secPassed*/) {
    // TODO(BuildingProxy): BuildingProxy::instance().CatchUpTicks(secPassed)
    // TODO(PlayerProxy): CatchUpTicksForMinions(GetKarmaBooster(KARMA_MINION_BUILDER), BUILDER), then with
    // KARMA_MINION_GARDENER and GARDENER
}

void CatchUpTicksCmd::CatchUpTicksForMinions(const BoosterData* /*booster*/, int /*minionType*/) {
    // TODO(PlayerProxy): limit = MinionMinutes(booster, the city's timestampCityGoesIntoBackground, now); when above 0
    // TODO(StreetProxy): StreetProxy.ActivateStreetElements(GetElementToBuild(MinionTypeUtil.GetMapElementsForMinion(
    // minionType), limit))
}

std::vector<int> CatchUpTicksCmd::GetElementToBuild(const std::vector<MapElementType>& /*elementTypes*/,
                                                    int /*limit*/) {
    // TODO(StreetProxy): the uids of GetStreetElementReferences() of those types, not active, in unlocked districts
    // (DistrictProxy.IsInUnlockedDistrict), at most limit
    return {};
}

int CatchUpTicksCmd::MinionMinutes(const BoosterData* booster, int wentToBackground, int now) {
    if (!booster || booster->completeTimestamp <= 0) return 0;
    const int end = std::min(now, booster->completeTimestamp);
    return (end - wentToBackground) / 60;
}

}  // namespace Vornhollow
