/*
 * Instantiates the building's prefab beside the real object, raises it by DROP_HEIGHT and gives it
 * the real rotation and scale. The copy is then dressed to match the building's state and handed
 * to FallingCopy together with the real object. The dressing comes before the drop, so the copy
 * already falls in its right look. An unknown uid or a building without a template logs an error
 * before anything is created.
 */
#include "Vornhollow/Scripts/model/cmd/map/AnimateBuildingFallCmd.h"

#include <algorithm>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/vo/BuildingData.h"
#include "Vornhollow/Scripts/view/common/RotatingScript.h"
#include "Vornhollow/Scripts/view/common/effects/FallingCopy.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {

namespace {

// Walks the copy depth first and switches off each object whose name is in the list. The walk goes
// on below a hidden object too, and an empty list changes nothing.
void HideExtensions(mw::GameObject& copy, const std::vector<std::string>& names) {
    if (std::ranges::find(names, copy.name()) != names.end()) copy.SetActive(false);
    for (const auto& child : copy.children()) HideExtensions(*child, names);
}

}  // namespace

void AnimateBuildingFallCmd::Run(int buildingUid) {
    auto& buildings = BuildingProxy::instance();
    BuildingReferences* building = buildings.GetBuildingRefByUid(buildingUid);
    if (!building) return mw::Log::Error("AnimateBuildingFallCmd unknown building {}", buildingUid);
    if (!building->prefab)
        return mw::Log::Error("AnimateBuildingFallCmd building {} has no template", building->buildingName());

    auto& real = building->gameObject();
    auto& copy = building->prefab.Instantiate(real.parent());
    copy.transform().SetPosition(building->position() + mw::Vec3(0, FallingCopy::DROP_HEIGHT, 0));
    copy.transform().SetRotation(real.transform().rotation());
    copy.transform().SetLocalScale(real.transform().localScale());
    HideExtensions(copy, building->GetExtensionNames());

    const auto record = buildings.GetActiveBuildingDataByUid(buildingUid);
    // Without an active record the copy keeps the look of its template, just like a building that
    // is already built.
    if (record && !record->IsBuilt()) {
        if (auto* scaffolding = copy.FindDeep("Scaffolding")) {
            scaffolding->SetActive(true);
            for (auto* crane : scaffolding->GetComponentsInChildren<RotatingScript>(true)) crane->SetEnabled(false);
        }
    }
    building->SetBuildingActive();
    FallingCopy::Drop(copy, real);
}

}  // namespace Vornhollow
