/*
 * Decides whether a district may open by weighing the buildings activated in the districts before
 * it against its record, and picks the unfinished building with the most ticks left. Every answer
 * is worked out afresh from the proxies, and nothing is stored here.
 */
#include "Vornhollow/Scripts/utils/UnlockDistrictUtils.h"

#include <stdexcept>
#include <string>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/vo/BuildingData.h"
#include "Vornhollow/Scripts/view/common/map/District.h"
#include "engine/core/Log.h"

namespace Vornhollow {

namespace {

constexpr int kTutorialDistrictLevel = 1;
constexpr int kHappySatisfactionLevel = 3;

bool InTutorial() { return QuestProxy::instance().IsInTutorial(); }

}  // namespace

bool UnlockDistrictUtils::CanUnlock(int districtUid) {
    auto& districts = DistrictProxy::instance();
    // Comes before the record lookup, so in this phase the uid, the lock and the building count
    // play no part.
    if (InTutorial() && districts.DistrictLevel() == kTutorialDistrictLevel)
        return PlayerProxy::instance().currentSatisfactionLevel == kHappySatisfactionLevel;
    const DistrictData* data = districts.GetData(districtUid);
    // Checked here because GetNeededBuildingsToUnLockDistrict throws for the same case, while this
    // query answers false.
    if (!data) {
        mw::Log::Error("no district data found for uid {}", districtUid);
        return false;
    }
    if (!data->isLocked || !data->isAvailable) return false;
    const auto [have, need] = GetNeededBuildingsToUnLockDistrict(districtUid);
    return have >= need;
}

std::array<int, 2> UnlockDistrictUtils::GetNeededBuildingsToUnLockDistrict(int districtUid) {
    auto& districts = DistrictProxy::instance();
    const DistrictData* data = districts.GetData(districtUid);
    if (!data) throw std::invalid_argument("no district data found for uid " + std::to_string(districtUid));
    int bought = 0;
    for (const District* before : districts.GetAllPreviousDistricts(districtUid))
        bought += before->GetTotalBuildingsActivated();
    // Both figures count from startBuildingsToUnlock: with 12 bought, a start of 10 and a maximum
    // of 15, the result is {2, 5}. The first is negative while fewer than the start are bought and
    // may exceed the second.
    return {bought - data->startBuildingsToUnlock, data->maxBuildingsToUnlock - data->startBuildingsToUnlock};
}

int UnlockDistrictUtils::GetBuildingUidWithHighestBuildTime() {
    int uid = 0;
    int mostTicks = 0;
    for (const auto& record : BuildingProxy::instance().GetActiveBuildingDataList()) {
        // A uid of 0 means no candidate yet, so the first unfinished building is taken even with 0
        // ticks left. Later ones need strictly more ticks, so on a tie the earlier one stays.
        if (record->IsBuilt() || (uid != 0 && record->tickLeftToBuild <= mostTicks)) continue;
        uid = record->uid;
        mostTicks = record->tickLeftToBuild;
    }
    return uid;
}

}  // namespace Vornhollow
