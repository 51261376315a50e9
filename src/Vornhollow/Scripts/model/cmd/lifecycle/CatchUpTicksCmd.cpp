#include "Vornhollow/Scripts/model/cmd/lifecycle/CatchUpTicksCmd.h"

#include <algorithm>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/StreetProxy.h"
#include "Vornhollow/Scripts/model/vo/BoosterData.h"
#include "Vornhollow/Scripts/model/vo/CityPlayerData.h"
#include "Vornhollow/Scripts/model/vo/PlayerReward.h"
#include "Vornhollow/Scripts/utils/TimeUtil.h"
#include "Vornhollow/Scripts/view/common/map/StreetElement.h"

namespace Vornhollow {

void CatchUpTicksCmd::Run(int secPassed) {
    BuildingProxy::instance().CatchUpTicks(secPassed);
    auto& player = PlayerProxy::instance();
    // TODO(MinionType): MinionType::BUILDER and MinionType::GARDENER in place of the boosters' kinds
    for (const auto kind : {PlayerReward::KARMA_MINION_BUILDER, PlayerReward::KARMA_MINION_GARDENER})
        CatchUpTicksForMinions(player.GetKarmaBooster(kind), static_cast<int>(kind));
}

void CatchUpTicksCmd::CatchUpTicksForMinions(const BoosterData* booster, int /*minionType*/) {
    const auto* city = PlayerProxy::instance().GetCityPlayerData();
    if (!city) return;
    const int wentAway = static_cast<int>(city->timestampCityGoesIntoBackground);
    const int limit = MinionMinutes(booster, wentAway, TimeUtil::CurrentSec());
    if (limit <= 0) return;
    // TODO(MinionTypeUtil): the element types of MinionTypeUtil::GetMapElementsForMinion(minionType) in place of none
    const std::vector<MapElementType> types;
    StreetProxy::instance().ActivateStreetElements(GetElementToBuild(types, limit));
}

std::vector<int> CatchUpTicksCmd::GetElementToBuild(const std::vector<MapElementType>& elementTypes, int limit) {
    std::vector<int> uids;
    const auto& districts = DistrictProxy::instance();
    for (const auto* element : StreetProxy::instance().GetStreetElementReferences()) {
        if (static_cast<int>(uids.size()) >= limit) break;
        if (!element || std::ranges::find(elementTypes, element->type) == elementTypes.end()) continue;
        if (element->ElementIsActive() || !districts.IsInUnlockedDistrict(*element)) continue;
        uids.push_back(element->elementUID);
    }
    return uids;
}

int CatchUpTicksCmd::MinionMinutes(const BoosterData* booster, int wentToBackground, int now) {
    if (!booster || booster->completeTimestamp <= 0) return 0;
    const int end = std::min(now, booster->completeTimestamp);
    return (end - wentToBackground) / 60;
}

}  // namespace Vornhollow
