#pragma once

#include <optional>
#include <string>

#include "Vornhollow/Scripts/model/DefaultProxy.h"
#include "Vornhollow/Scripts/model/vo/CarType.h"
#include "Vornhollow/Scripts/model/vo/CurrencyData.h"
#include "Vornhollow/Scripts/model/vo/PublicTransportationData.h"

namespace Vornhollow {

/// The transit fleet of the loaded city, bought vehicle by vehicle: counts per kind, their caps, prices and income.
class PublicTransportationProxy : public DefaultProxy {
public:
    static PublicTransportationProxy& instance();
    void Renew() override { *this = PublicTransportationProxy(); }

    /// Carries the CarType added.
    static inline const std::string EVENT_CAR_ADDED = "PublicTransportationProxy EVENT_CAR_ADDED";
    static inline const std::string SAVE_FILE_NAME = "PublicTransportationProxy.txt";
    static inline const CurrencyData CAR_COSTS = CurrencyData::SC(150000);

    std::optional<PublicTransportationData> data;
    int cityIndex = -1;
    /// The city's district level; not saved.
    int lastDistrictLevel = 0;

    void ReadData(int cityIndex);
    void SaveData();
    void SaveDataImmediately() override;
    void SetTotalDistricts(int level) { lastDistrictLevel = level; }

    int CountCars(CarType searchCt) const;
    int MaxCars(CarType ct) const;
    CurrencyData GetPublicTransportationCarCosts(CarType ct) const;
    float CalculateIncomeForCarType(CarType ct, bool additionalCar) const;
    float CalculateIncomePerTick() const;
    bool AddCar(CarType ct);

private:
    PublicTransportationProxy() = default;
};

}  // namespace Vornhollow
