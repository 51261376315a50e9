/*
 * Matches a fixed list of rows, each bound to one resource type, against what the building uses
 * per tick. Setup stores the uid and the record and decides whether the widget shows at all. After
 * that OnTick recalculates the use through UpdateRows, which relies on the record that Setup
 * stored.
 */
#include "Vornhollow/Scripts/view/popups/city/ConsumptionRows.h"

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/ResourceProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalancingUtils.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "Vornhollow/Scripts/view/popups/city/BuildingOverviewConsumptionEntry.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(ConsumptionRows);

ResourceProxy& ConsumptionRows::rproxy() { return ResourceProxy::instance(); }
BalancingUtils& ConsumptionRows::bu() { return BalancingUtils::instance(); }

void ConsumptionRows::Setup(int pBuildingUid) {
    buildingUid = pBuildingUid;
    buildingData = BuildingProxy::instance().GetActiveBuildingDataByUid(buildingUid);
    const bool uses = buildingData && bu().GetUsingResourcesForActiveBuilding(buildingUid).HasValues();
    SetActive(uses);
    if (!uses) {
        // Clears rows left active by an earlier Setup for another building.
        for (const auto& row : consumptionRows) widget::Show(mw::Ref<mw::GameObject>(&row->gameObject()), false);
        return;
    }
    widget::Show(
        consumptionTitle,
        PresentationUtil::Trans("building_usage", PresentationUtil::GetBuildingName(buildingData->buildingOperation)));
    UpdateRows();
}

void ConsumptionRows::OnTick() {
    if (gameObject().activeSelf()) UpdateRows();
}

void ConsumptionRows::SetActive(bool b) { gameObject().SetActive(b); }

void ConsumptionRows::UpdateRows() {
    // Covers a call made before any Setup has found a record.
    if (!buildingData) return;
    const auto usage = bu().GetUsingResourcesForActiveBuilding(buildingUid);
    for (const auto& ref : consumptionRows) {
        auto* row = ref.TryGet();
        if (!row) continue;
        const float value = usage.GetValueByTypePerTick(row->rtype);
        // The use alone decides whether a row shows; the pause changes just the number. A use of 3
        // in a paused building keeps the row and passes 0 to it.
        row->gameObject().SetActive(value > 0);
        if (value > 0) row->Setup(buildingUid, buildingData->paused ? 0 : value);
    }
}

}  // namespace Vornhollow
