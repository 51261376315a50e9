/*
 * Takes a batch of building uids and handles them one by one: resource use first, then the
 * scaffolding animation, then the completion event. The animation is merely started here; the
 * scaffolding itself goes later, in a delayed callback. City-wide figures wait until the loop is
 * over and are refreshed once, and just when the batch held a residents building.
 */
#include "Vornhollow/Scripts/model/cmd/city/BuiltCompletedCmd.h"

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/ResourceProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/model/cmd/city/UpdateBuildCityProgressCmd.h"
#include "Vornhollow/Scripts/model/cmd/economy/UpdatePopulationCmd.h"
#include "Vornhollow/Scripts/model/cmd/traffic/UpdateCHFValueCmd.h"
#include "Vornhollow/Scripts/utils/BlinkGameobjectUtil.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "engine/core/Log.h"

namespace Vornhollow {
namespace {

constexpr float kPartDelay = 0.7f;
constexpr float kBlinkStep = 0.1f;
constexpr int kBlinks = 7;

}  // namespace

void BuiltCompletedCmd::RemoveScaffoldingAnimated(int buildingUid) {
    BuildingReferences* building = BuildingProxy::instance().GetBuildingRefByUid(buildingUid);
    if (!building) return;
    const std::vector<mw::GameObject*> parts = building->GetScaffoldingSubObjects();
    // Part k starts at k * 0.7, so three parts start at 0, 0.7 and 1.4. A null part is skipped but
    // keeps its slot.
    for (std::size_t k = 0; k < parts.size(); ++k)
        if (parts[k])
            BlinkGameobjectUtil::ToggleTweened(*parts[k], static_cast<float>(k) * kPartDelay, kBlinkStep, kBlinks);
    mw::Ref<BuildingReferences> ref(building);
    // The callback runs after this method has returned, so it tests the reference before using it.
    // The delay covers the slots of all parts plus 1: three parts give 3.1, none give 1.
    TSequence::Sequence()->SetDelay(static_cast<float>(parts.size()) * kPartDelay + 1).AppendCallback([ref] {
        if (ref) ref->RemoveScaffolding();
    });
    SoundProxy::instance().PlayOnce(SoundProxy::SND_BUILDING_COMPLETE);
}

void BuiltCompletedCmd::Run(const std::vector<int>& buildingUids) {
    auto& buildings = BuildingProxy::instance();
    bool residents = false;
    for (const int uid : buildingUids) {
        ResourceProxy::instance().SetUsingResources(BalancingUtils::instance().GetUsingResourcesForActiveBuilding(uid));
        RemoveScaffoldingAnimated(uid);
        const auto record = buildings.GetActiveBuildingDataByUid(uid);
        if (record && record->IsResidentsBuilding()) residents = true;
        mw::Log::Debug("BuiltCompletedCmd Run {}", uid);
        buildings.TriggerEvent(BuildingProxy::EVENT_BUILDING_COMPLETED, uid);
    }
    if (!residents) return;
    UpdateBuildCityProgressCmd().Run();
    UpdatePopulationCmd().Run();
    UpdateCHFValueCmd().Run();
}

}  // namespace Vornhollow
