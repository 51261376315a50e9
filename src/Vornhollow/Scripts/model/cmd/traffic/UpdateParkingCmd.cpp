/*
 * Computes how strongly each owned parking building is in demand and passes the figure to the
 * parking model. For a parking building that is not paused, it sums the apartment levels of the
 * owned hotels, homes and offices up to its district level and divides them by the most that such
 * buildings in the scene could reach. Demand is not shared out: two running parking buildings of
 * the same district level get the same figure.
 */
#include "Vornhollow/Scripts/model/cmd/traffic/UpdateParkingCmd.h"

#include <algorithm>
#include <array>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/ParkingProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/model/vo/BuildingData.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"

namespace Vornhollow {
namespace {

constexpr std::array kParkers{BuildingOperation::HOTEL, BuildingOperation::RESIDENTS, BuildingOperation::OFFICE};

bool Parks(BuildingOperation operation) { return std::ranges::find(kParkers, operation) != kParkers.end(); }

}  // namespace

UpdateParkingCmd::UpdateParkingCmd() : bp(BuildingProxy::instance()), pp(ParkingProxy::instance()) {}

void UpdateParkingCmd::Run() {
    const auto& owned = bp.GetActiveBuildingDataList();
    for (const auto& parking : owned) {
        if (!parking || parking->buildingOperation != BuildingOperation::PARKING) continue;
        const int level = parking->districtLevel;
        // A paused building is still reported, with a demand of 0, rather than skipped.
        if (parking->paused) {
            pp.UpdateParking(parking->uid, level, 0);
            continue;
        }
        int levels = 0;
        // Owned buildings count whether or not they are paused or finished; a new record already
        // adds its starting level of 1.
        for (const auto& building : owned) {
            if (building && Parks(building->buildingOperation) && building->districtLevel <= level)
                levels += building->GetApartmentsLevel();
        }
        int buildings = 0;
        // This count runs over the scene's buildings, bought or not, so buying one raises the
        // demand while the divisor stays the same.
        for (const auto& ref : bp.GetBuildingReferenceses()) {
            auto* building = ref.TryGet();
            if (building && Parks(building->GetBuildingOperation()) && building->districtLevel <= level) ++buildings;
        }
        const int possible = BalanceGlobals::MAX_LEVEL * buildings;
        // Four matching buildings whose owned levels add up to twice MAX_LEVEL give 0.5. The test
        // for 0 avoids dividing by zero where no such building exists.
        const float demand = possible == 0 ? 0.0f : static_cast<float>(levels) / static_cast<float>(possible);
        pp.UpdateParking(parking->uid, level, demand);
    }
}

}  // namespace Vornhollow
