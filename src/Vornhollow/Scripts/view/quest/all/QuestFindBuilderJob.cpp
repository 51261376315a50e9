/*
 * Runs a quest with a single job, to buy a building with the builder's help.
 * GetNextBuildingToBuild serves both as a start condition, since something must be left to buy,
 * and as the target of the hint.
 */
#include "Vornhollow/Scripts/view/quest/all/QuestFindBuilderJob.h"

#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/view/common/map/District.h"
#include "Vornhollow/Scripts/view/quest/all/QuestKit.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(QuestFindBuilderJob);

mw::GameObject* QuestFindBuilderJob::GetNextBuildingToBuild() const {
    for (const District* district : DistrictProxy::instance().GetUnlockedDistricts()) {
        for (const auto& building : district->buildings) {
            // An inactive building counts as not yet bought. Empty references are skipped, and
            // null comes back once every building found is active.
            if (building && !building->activeSelf()) return building.Get();
        }
    }
    return nullptr;
}

bool QuestFindBuilderJob::CheckConditions() {
    return DefaultQuest::CheckConditions() && districtProxy().DistrictLevel() >= MIN_DISTRICT_LEVEL &&
           GetNextBuildingToBuild() != nullptr;
}

void QuestFindBuilderJob::OnEnableQuest(bool enable) {
    DefaultQuest::OnEnableQuest(enable);
    if (!enable) return;
    QuestJob job(QuestJobType::BUILDER_JOB);
    job.AddTask(QuestElementType::BUILDING, -1);
    QuestInfo info = QuestKit::InfoWithKeys("findbuilderjob");
    // The giver is filled in before the call, which passes the info on; it goes unused if a job is
    // already current.
    info.peopleNameKey = "male_0";
    info.peopleImage = "male_0";
    QuestKit::ContinueOrStart(*this, {std::move(job)}, std::move(info));
}

void QuestFindBuilderJob::OnShowHint() { QuestKit::FocusOrError(GetNextBuildingToBuild()); }

}  // namespace Vornhollow
