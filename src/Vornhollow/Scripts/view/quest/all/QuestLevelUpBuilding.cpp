/*
 * Runs a quest about one building, the one set in buildingToUpgrade. A single check decides both
 * whether the quest may start and which uid its tasks carry. After that the model's job counts:
 * the hint goes by the uid in the open task, not by buildingToUpgrade.
 */
#include "Vornhollow/Scripts/view/quest/all/QuestLevelUpBuilding.h"

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "Vornhollow/Scripts/view/quest/all/QuestKit.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(QuestLevelUpBuilding);

int QuestLevelUpBuilding::GetBuildingUidToLevelUp() const {
    const BuildingReferences* building = buildingToUpgrade.TryGet();
    if (!building || !building->BuildingIsActive()) return -1;
    const auto data = BuildingProxy::instance().GetActiveBuildingDataByUid(building->uid);
    if (!data || !data->IsBuilt() || data->paused) return -1;
    // The level has to be below MAX_LEVEL - 3. If MAX_LEVEL were 10, level 6 would pass and stand
    // at 8 after both raises, while 7 would already give -1.
    if (data->GetRentLevel() >= BalanceGlobals::MAX_LEVEL - TOTAL_LEVELUPS_NEEDED - 1) return -1;
    return building->uid;
}

bool QuestLevelUpBuilding::CheckConditions() {
    return DefaultQuest::CheckConditions() && GetBuildingUidToLevelUp() > 0;
}

void QuestLevelUpBuilding::OnEnableQuest(bool enable) {
    DefaultQuest::OnEnableQuest(enable);
    if (!enable) return;
    QuestJob job(QuestJobType::UPGRADE_BUILDING);
    const int target = GetBuildingUidToLevelUp();
    // Both tasks carry the same uid, one task for each raise. On a resume the target may be -1,
    // for instance while the shop is paused, but then the job already in the model is the one that
    // goes on.
    for (int i = 0; i < TOTAL_LEVELUPS_NEEDED; ++i) job.AddTask(QuestElementType::BAD_HAIRCUT, target);
    QuestInfo info = QuestKit::InfoWithKeys("levelupbuilding");
    SetMalePeople(info);
    QuestKit::ContinueOrStart(*this, {std::move(job)}, std::move(info));
}

void QuestLevelUpBuilding::OnShowHint() {
    const QuestJob* job = questProxy().CurrentQuestJob();
    const QuestTask* open = job ? job->GetUncompletedTask() : nullptr;
    const BuildingReferences* building =
        open ? BuildingProxy::instance().GetBuildingRefByUid(open->questTaskElementUid) : nullptr;
    QuestKit::FocusOrError(building ? &building->gameObject() : nullptr);
}

}  // namespace Vornhollow
