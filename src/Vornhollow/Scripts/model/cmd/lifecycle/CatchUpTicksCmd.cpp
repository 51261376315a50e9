/*
 * Passes the absence to the building model, then turns the time of each minion booster into a
 * number of street elements, picks that many and activates them in one go. The two parts measure
 * time differently: constructions get secPassed, while the minions count from the background
 * timestamp stored with the city. That timestamp must therefore still mark the start of this
 * absence when Run is called.
 */
#include "Vornhollow/Scripts/model/cmd/lifecycle/CatchUpTicksCmd.h"

#include <algorithm>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/StreetProxy.h"
#include "Vornhollow/Scripts/model/cmd/city/UpdateBuildCityProgressCmd.h"
#include "Vornhollow/Scripts/model/cmd/economy/UpdateOverallSatisfactionCmd.h"
#include "Vornhollow/Scripts/model/vo/BoosterData.h"
#include "Vornhollow/Scripts/model/vo/CityPlayerData.h"
#include "Vornhollow/Scripts/model/vo/MinionTypeUtil.h"
#include "Vornhollow/Scripts/model/vo/PlayerReward.h"
#include "Vornhollow/Scripts/utils/TimeUtil.h"
#include "Vornhollow/Scripts/view/common/map/StreetElement.h"

namespace Vornhollow {

void CatchUpTicksCmd::Run(int secPassed) {
    BuildingProxy::instance().CatchUpTicks(secPassed);
    auto& player = PlayerProxy::instance();
    CatchUpTicksForMinions(player.GetKarmaBooster(PlayerReward::KARMA_MINION_BUILDER), MinionType::BUILDER);
    CatchUpTicksForMinions(player.GetKarmaBooster(PlayerReward::KARMA_MINION_GARDENER), MinionType::GARDENER);
}

void CatchUpTicksCmd::CatchUpTicksForMinions(const BoosterData* booster, MinionType minionType) {
    const auto* city = PlayerProxy::instance().GetCityPlayerData();
    if (!city) return;
    const int wentAway = static_cast<int>(city->timestampCityGoesIntoBackground);
    const int limit = MinionMinutes(booster, wentAway, TimeUtil::CurrentSec());
    if (limit <= 0) return;
    const std::vector<int> built = GetElementToBuild(MinionTypeUtil::GetMapElementsForMinion(minionType), limit);
    // With nothing built, the updates of progress and mood are skipped.
    if (built.empty()) return;
    StreetProxy::instance().ActivateStreetElements(built);
    // What the minions built counts for the city's progress and mood as if the player had bought it.
    UpdateBuildCityProgressCmd().Run();
    UpdateOverallSatisfactionCmd().Run();
}

std::vector<int> CatchUpTicksCmd::GetElementToBuild(const std::vector<MapElementType>& elementTypes, int limit) {
    std::vector<int> uids;
    const auto& districts = DistrictProxy::instance();
    for (const auto* element : StreetProxy::instance().GetStreetElementReferences()) {
        // Tested before each element, so a limit of zero or less gives an empty list.
        if (static_cast<int>(uids.size()) >= limit) break;
        if (!element || std::ranges::find(elementTypes, element->type) == elementTypes.end()) continue;
        if (element->ElementIsActive() || !districts.IsInUnlockedDistrict(*element)) continue;
        uids.push_back(element->elementUID);
    }
    return uids;
}

int CatchUpTicksCmd::MinionMinutes(const BoosterData* booster, int wentToBackground, int now) {
    if (!booster || booster->completeTimestamp <= 0) return 0;
    // Time after the booster's end does not count. Gone at 1000, booster until 1300, now 2000: 300
    // s make 5 elements, and a remainder below 60 s is dropped. A booster that ended at 900 gives
    // -100 / 60 = -1, which the caller turns away with its test for limits of zero or less.
    const int end = std::min(now, booster->completeTimestamp);
    return (end - wentToBackground) / 60;
}

}  // namespace Vornhollow
