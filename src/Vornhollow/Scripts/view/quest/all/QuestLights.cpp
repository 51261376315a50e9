/*
 * Decides on the start by counting lit buildings, then sets up one job of ten tasks that name no
 * building. The list of lit buildings is worked out afresh on each call and not stored, so the
 * start check and the hint both go by the lights as they are at that moment.
 */
#include "Vornhollow/Scripts/view/quest/all/QuestLights.h"

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "Vornhollow/Scripts/view/quest/all/QuestKit.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(QuestLights);

std::vector<BuildingReferences*> QuestLights::GetLitBuildings() {
    auto& buildings = BuildingProxy::instance();
    std::vector<BuildingReferences*> lit;
    for (const auto& data : buildings.GetActiveBuildingDataList()) {
        if (!data || !data->IsBuilt()) continue;
        BuildingReferences* building = buildings.GetBuildingRefByUid(data->uid);
        if (building && building->HasLights()) lit.push_back(building);
    }
    return lit;
}

bool QuestLights::CheckConditions() {
    // Ten lit buildings are too few and eleven are enough, so there is at least one more than the
    // tasks need.
    return DefaultQuest::CheckConditions() && static_cast<int>(GetLitBuildings().size()) > TOTAL_BUILDINGS;
}

void QuestLights::OnEnableQuest(bool enable) {
    mw::Log::Debug("QuestLights OnEnableQuest {}", enable);
    DefaultQuest::OnEnableQuest(enable);
    if (!enable) return;
    QuestJob job(QuestJobType::LIGHTSWITCH);
    for (int i = 0; i < TOTAL_BUILDINGS; ++i) job.AddTask(QuestElementType::BUILDING, -1);
    QuestKit::ContinueOrStart(*this, {std::move(job)}, QuestKit::InfoWithKeys("lights"));
}

void QuestLights::OnShowHint() {
    const auto lit = GetLitBuildings();
    // front() must not be called on an empty list; with no lights on, the null target leads to the
    // error sound.
    QuestKit::FocusOrError(lit.empty() ? nullptr : &lit.front()->gameObject());
}

}  // namespace Vornhollow
