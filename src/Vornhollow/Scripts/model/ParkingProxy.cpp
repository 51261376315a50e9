/*
 * Models how full each parking building is and what it earns. UpdateParking and ChangePriceIndex
 * recompute the desired occupancy from demand and price, OnTick moves the current occupancy
 * towards it, and the income methods read just the current value, so a new price acts on income at
 * once but on occupancy gradually. ReadData loads the city's container; until one exists, queries
 * give null or zero.
 */
#include "Vornhollow/Scripts/model/ParkingProxy.h"

#include <algorithm>

namespace Vornhollow {
namespace {

// The minimum steps take over for targets below 0.024, where 0.024 / 120 = 0.0002 and 0.024 / 240
// = 0.0001. Without the fall minimum, a target of 0 would give a step of 0 and the occupancy would
// never drop.
constexpr float kMinRiseStep = 0.0002f;
constexpr float kMinFallStep = 0.0001f;
// A rise to the desired occupancy takes at least this many ticks, a fall twice as many.
constexpr float kRiseTicks = 120;
constexpr float kFallTicks = 240;
constexpr int kRentPerStep = 100;

float IncomeOf(const ParkingData& data) {
    // Level 2, price step 1 and 40 spaces give 8000 when full, so 4000 at an occupancy of 0.5.
    // Price step 0 is free and earns nothing.
    const int perFullMinute = data.districtLevel * data.selectedPriceIndex * data.totalParkingSpaces * kRentPerStep;
    return data.currentWorkloadPercent * static_cast<float>(perFullMinute);
}

}  // namespace

ParkingProxy& ParkingProxy::instance() {
    static ParkingProxy proxy;
    return proxy;
}

void ParkingProxy::ReadData(int ci) {
    cityIndex = ci;
    container = ReadCityRecord<ParkingDataContainer>(SAVE_FILE_NAME, ci);
}

void ParkingProxy::SaveData() {
    if (container) SaveCityRecord(SAVE_FILE_NAME, cityIndex, *container);
}

void ParkingProxy::SaveDataImmediately() { SaveData(); }

ParkingData* ParkingProxy::GetParking(int parkingBuildingUid) {
    // Shares the const lookup; the cast is valid because this object is not const here. The
    // pointer leads into container->list, so adding a parking building may invalidate it.
    return const_cast<ParkingData*>(static_cast<const ParkingProxy&>(*this).GetParking(parkingBuildingUid));
}

const ParkingData* ParkingProxy::GetParking(int parkingBuildingUid) const {
    if (!container) return nullptr;
    const auto found = std::ranges::find(container->list, parkingBuildingUid, &ParkingData::buildingUid);
    return found == container->list.end() ? nullptr : &*found;
}

void ParkingProxy::UpdateParking(int parkingBuildingUid, int districtLevel, float buildingUpgradeDistribution) {
    if (!container) container.emplace();
    ParkingData* data = GetParking(parkingBuildingUid);
    if (!data) {
        container->list.push_back(ParkingData{.buildingUid = parkingBuildingUid,
                                              .districtLevel = districtLevel,
                                              .selectedPriceIndex = 0,
                                              .totalParkingSpaces = GetStartParkinSpaces()});
        data = &container->list.back();
    }
    data->buildingUpgradeDistribution = buildingUpgradeDistribution;
    UpdateDesiredWorkload(*data);
}

void ParkingProxy::UpdateDesiredWorkload(ParkingData& data) {
    const float priceShare = static_cast<float>(data.selectedPriceIndex) / static_cast<float>(totalPriceOptions);
    // With four price options, a demand of 0.8 at step 1 gives 0.8 * (1 - 0.25) = 0.6. Negative
    // results are cut to 0.
    data.desiredWorkloadPercent = std::max(0.0f, data.buildingUpgradeDistribution * (1 - priceShare));
    SetDirty();
}

void ParkingProxy::ChangePriceIndex(int parkingBuildingUid, int priceIndex) {
    ParkingData* data = GetParking(parkingBuildingUid);
    if (!data) return;
    data->selectedPriceIndex = priceIndex;
    UpdateDesiredWorkload(*data);
}

std::vector<float> ParkingProxy::GetRentPerParkingSpace(int districtLevel) const {
    std::vector<float> rents;
    for (int step = 0; step < totalPriceOptions; ++step)
        rents.push_back(static_cast<float>(step * districtLevel * kRentPerStep));
    return rents;
}

float ParkingProxy::CalculateIncomeForParking(int buildingUid) const {
    const ParkingData* data = GetParking(buildingUid);
    return data ? IncomeOf(*data) : 0;
}

float ParkingProxy::CalculateIncome() const {
    float income = 0;
    if (!container) return income;
    for (const ParkingData& data : container->list) income += IncomeOf(data);
    return income;
}

void ParkingProxy::OnTick() {
    if (!container) return;
    for (ParkingData& data : container->list) {
        const float desired = data.desiredWorkloadPercent;
        const float current = data.currentWorkloadPercent;
        if (current < desired) {
            // The step is a share of the target, not of the gap: towards 0.6 it is 0.005 per tick.
            // The min and max land exactly on the target, so a settled building stops marking the
            // data dirty.
            data.currentWorkloadPercent = std::min(desired, current + std::max(kMinRiseStep, desired / kRiseTicks));
        } else if (current > desired) {
            data.currentWorkloadPercent = std::max(desired, current - std::max(kMinFallStep, desired / kFallTicks));
        }
        if (data.currentWorkloadPercent != current) SetDirty();
    }
}

}  // namespace Vornhollow
