/*
 * Works out which traffic fits the city's present state and hands it to the car model. Run sets
 * the share for ordinary cars, then the full list of special vehicles, and then opens lanes near
 * the running buildings. Both the list and the lanes depend on the building records, where a
 * building counts as running once it is built and not paused. Nothing is kept between runs: the
 * figures are gathered anew from the models.
 */
#include "Vornhollow/Scripts/model/cmd/traffic/UpdateCarDistributionCmd.h"

#include <algorithm>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/CHFProxy.h"
#include "Vornhollow/Scripts/model/CarProxy.h"
#include "Vornhollow/Scripts/model/PublicTransportationProxy.h"
#include "Vornhollow/Scripts/model/vo/BuildingData.h"
#include "Vornhollow/Scripts/model/vo/CHFTypeUtil.h"
#include "Vornhollow/Scripts/view/common/map/BuildingReferences.h"

namespace Vornhollow {
namespace {

constexpr int kTvStationMinFloors = 15;

bool IsRunning(const BuildingData& building) { return building.IsBuilt() && !building.paused; }

// Looks for a running building of the operation. The default of -1 turns the floor test off; with
// a limit, the scene building must be found too, since its floors are read there, and a record
// without one does not count.
bool AnyRunning(BuildingOperation operation, int moreFloorsThan = -1) {
    auto& buildings = BuildingProxy::instance();
    return std::ranges::any_of(buildings.GetActiveBuildingDataList(), [&](const BuildingProxy::Record& record) {
        if (!record || !IsRunning(*record) || record->buildingOperation != operation) return false;
        if (moreFloorsThan < 0) return true;
        BuildingReferences* building = buildings.GetBuildingRefByUid(record->uid);
        // The limit itself is not enough: with 15, a building of 15 floors fails and one of 16
        // passes.
        return building && building->GetBuildingFloors() > moreFloorsThan;
    });
}

// Owned buildings over all the city's buildings; a scene without buildings has nothing owned.
float OwnedShare() {
    // The size of the owned list also counts buildings that are paused or under construction. With
    // 12 owned of 48 the share is 0.25; the casts keep the division from being cut to 0.
    auto& buildings = BuildingProxy::instance();
    const int all = buildings.MaxBuildings();
    if (all <= 0) return 0;
    return static_cast<float>(buildings.GetActiveBuildingDataList().size()) / static_cast<float>(all);
}

}  // namespace

void UpdateCarDistributionCmd::Run() {
    auto& cars = CarProxy::instance();
    auto& buildings = BuildingProxy::instance();
    cars.SetRegularCarDistribution(OwnedShare());
    cars.SetServiceCarDistribution(WantedSpecialCars());

    for (const auto& record : buildings.GetActiveBuildingDataList()) {
        if (!record || !IsRunning(*record)) continue;
        const BuildingReferences* building = buildings.GetBuildingRefByUid(record->uid);
        if (!building) continue;
        // The second try finds the same lane, open by now, and stops.
        while (cars.UnlockClosestSpline(building->position())) continue;
    }
}

// The list holds one entry per vehicle, so the number of equal entries is the number wanted: a
// service with totalCars 3 adds its car type three times.
std::vector<CarType> UpdateCarDistributionCmd::WantedSpecialCars() {
    std::vector<CarType> wanted;
    if (const auto& container = CHFProxy::instance().container) {
        for (const CHFData& service : container->data)
            wanted.insert(wanted.end(), static_cast<std::size_t>(std::max(service.totalCars, 0)),
                          CHFTypeUtil::GetCarTypeByCHF(service.type));
    }
    const auto& transit = PublicTransportationProxy::instance();
    // The count is raised to 0 before the cast because a negative int would become a huge unsigned
    // size.
    for (const CarType type : CarTypeUtil::PublicTransportation)
        wanted.insert(wanted.end(), static_cast<std::size_t>(std::max(transit.CountCars(type), 0)), type);
    // One van at most, however many ice-cream buildings are running.
    if (AnyRunning(BuildingOperation::ICECREAM)) wanted.push_back(CarType::ICECREAM);
    if (AnyRunning(BuildingOperation::OFFICE, kTvStationMinFloors)) wanted.push_back(CarType::TV);
    return wanted;
}

}  // namespace Vornhollow
