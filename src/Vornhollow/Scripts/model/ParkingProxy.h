#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Vornhollow/Scripts/model/DefaultProxy.h"
#include "Vornhollow/Scripts/model/vo/ParkingData.h"

namespace Vornhollow {

/// The parking buildings of the loaded city: the rent step the player chose for each, the occupancy that rent and the
/// demand around ask for, the occupancy now as it drifts there tick by tick, and the cash they earn.
class ParkingProxy : public DefaultProxy {
public:
    static ParkingProxy& instance();
    void Renew() override { *this = ParkingProxy(); }

    static inline const std::string SAVE_FILE_NAME = "ParkingProxy";

    std::optional<ParkingDataContainer> container;
    int cityIndex = -1;
    /// The rent steps, free included.
    int totalPriceOptions = 4;

    static constexpr int GetStartParkinSpaces() { return 40; }

    void ReadData(int cityIndex);
    void SaveData();
    void SaveDataImmediately() override;

    ParkingData* GetParking(int parkingBuildingUid);
    const ParkingData* GetParking(int parkingBuildingUid) const;
    /// Makes the building's record when it has none, then stores the demand.
    void UpdateParking(int parkingBuildingUid, int districtLevel, float buildingUpgradeDistribution);
    void UpdateDesiredWorkload(ParkingData& data);
    void ChangePriceIndex(int parkingBuildingUid, int priceIndex);
    /// The rent per space of every step, free first.
    std::vector<float> GetRentPerParkingSpace(int districtLevel) const;
    /// Cash per minute.
    float CalculateIncomeForParking(int buildingUid) const;
    float CalculateIncome() const;
    float CalculateIncomePerTick() const { return CalculateIncome() / 60; }
    /// Moves every occupancy one step towards its desired value.
    void OnTick();

private:
    ParkingProxy() = default;
};

}  // namespace Vornhollow
