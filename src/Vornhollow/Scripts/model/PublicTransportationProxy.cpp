#include "Vornhollow/Scripts/model/PublicTransportationProxy.h"

#include <cmath>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Records.h"

namespace Vornhollow {
namespace {

constexpr int kTaxiIncome = 1500;
constexpr int kBusIncome = 2000;
constexpr int kSchoolBusIncome = 1000;
constexpr int kTramIncome = 1000;
constexpr int kTrainIncome = 1500;
constexpr int kSailboatIncome = 1000;
constexpr int kYachtIncome = 1500;

// The counter of a transit kind in the record; none for every other kind.
template <class Data>
auto Counter(Data& data, CarType ct) -> decltype(&data.taxi) {
    switch (ct) {
        case CarType::TAXI: return &data.taxi;
        case CarType::BUS: return &data.bus;
        case CarType::SCOOLBUS: return &data.school;
        case CarType::TRAM: return &data.tram;
        case CarType::TRAIN: return &data.train;
        case CarType::SAILBOAT: return &data.sailboat;
        case CarType::YACHT: return &data.yacht;
        default: return nullptr;
    }
}

int IncomePerCar(CarType ct) {
    switch (ct) {
        case CarType::TAXI: return kTaxiIncome;
        case CarType::BUS: return kBusIncome;
        case CarType::SCOOLBUS: return kSchoolBusIncome;
        case CarType::TRAM: return kTramIncome;
        case CarType::TRAIN: return kTrainIncome;
        case CarType::SAILBOAT: return kSailboatIncome;
        case CarType::YACHT: return kYachtIncome;
        default: return 0;
    }
}

}  // namespace

PublicTransportationProxy& PublicTransportationProxy::instance() {
    static PublicTransportationProxy proxy;
    return proxy;
}

void PublicTransportationProxy::ReadData(int ci) {
    cityIndex = ci;
    const std::string file = GetSaveFileByCity(SAVE_FILE_NAME, ci).value_or("");
    PublicTransportationData saved;
    const auto text = ReadFile(file);
    if (text && !ReadSaved(*text, saved, SAVE_FILE_NAME, file)) saved = PublicTransportationData{};
    data = saved;
}

void PublicTransportationProxy::SaveData() {
    if (!data) return;
    if (!SaveFile(GetSaveFileByCity(SAVE_FILE_NAME, cityIndex).value_or(""), mw::ToJson(*data))) return;
    dirty = false;
}

void PublicTransportationProxy::SaveDataImmediately() { SaveData(); }

int PublicTransportationProxy::CountCars(CarType searchCt) const {
    if (!data) return 0;
    const int* counter = Counter(*data, searchCt);
    return counter ? *counter : 0;
}

int PublicTransportationProxy::MaxCars(CarType ct) const {
    switch (ct) {
        case CarType::TAXI:
        case CarType::BUS:
        case CarType::SCOOLBUS: return lastDistrictLevel + 1;
        case CarType::TRAM:
        case CarType::TRAIN:
        case CarType::YACHT: return 2;
        case CarType::SAILBOAT: return 1;
        default: mw::Log::Error("PublicTransportationProxy MaxCars invalid type passed {}", mw::EnumName(ct)); return 0;
    }
}

CurrencyData PublicTransportationProxy::GetPublicTransportationCarCosts(CarType ct) const {
    return {CAR_COSTS.type, CAR_COSTS.value * static_cast<float>(CountCars(ct) + 1)};
}

float PublicTransportationProxy::CalculateIncomeForCarType(CarType ct, bool additionalCar) const {
    const int cars = CountCars(ct) + (additionalCar ? 1 : 0);
    return std::floor(static_cast<float>(IncomePerCar(ct)) * static_cast<float>(cars));
}

float PublicTransportationProxy::CalculateIncomePerTick() const {
    float perMinute = 0;
    for (const CarType ct : CarTypeUtil::PublicTransportation) perMinute += CalculateIncomeForCarType(ct, false);
    return perMinute / 60;
}

bool PublicTransportationProxy::AddCar(CarType ct) {
    if (!data) data.emplace();
    int* counter = Counter(*data, ct);
    if (!counter) return false;
    ++*counter;
    SetDirty();
    TriggerEvent(EVENT_CAR_ADDED, ct);
    return true;
}

}  // namespace Vornhollow
