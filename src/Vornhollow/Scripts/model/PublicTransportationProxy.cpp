/*
 * Counts the transit vehicles of one city and derives their caps, prices and income from a single
 * table. Each row ties a vehicle type to its counter in the saved record, so the methods look up
 * the row instead of branching on the type. A city has to be read first so that cars are counted
 * and saved under its index, and the district level has to be set for the road vehicle caps.
 */
#include "Vornhollow/Scripts/model/PublicTransportationProxy.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"

namespace Vornhollow {
namespace {

// A road vehicle's cap rises with the city's district level; the others have a fixed one.
constexpr int kCapByDistrict = 0;

// The member pointer lets counting and adding share one path for all types. A new type needs a row
// here and a larger array size.
struct Kind {
    CarType type;
    int PublicTransportationData::*counter;
    int cap;
    /// Cash per vehicle and minute.
    int income;
};

constexpr std::array<Kind, 7> kKinds{{
    {CarType::TAXI, &PublicTransportationData::taxi, kCapByDistrict, 1500},
    {CarType::BUS, &PublicTransportationData::bus, kCapByDistrict, 2000},
    {CarType::SCOOLBUS, &PublicTransportationData::school, kCapByDistrict, 1000},
    {CarType::TRAM, &PublicTransportationData::tram, 2, 1000},
    {CarType::TRAIN, &PublicTransportationData::train, 2, 1500},
    {CarType::SAILBOAT, &PublicTransportationData::sailboat, 1, 1000},
    {CarType::YACHT, &PublicTransportationData::yacht, 2, 1500},
}};

/// None for a kind that is not transit.
const Kind* KindOf(CarType ct) {
    const auto found = std::ranges::find(kKinds, ct, &Kind::type);
    return found == kKinds.end() ? nullptr : &*found;
}

}  // namespace

PublicTransportationProxy& PublicTransportationProxy::instance() {
    static PublicTransportationProxy proxy;
    return proxy;
}

void PublicTransportationProxy::ReadData(int ci) {
    cityIndex = ci;
    data = ReadCityRecord<PublicTransportationData>(SAVE_FILE_NAME, ci);
}

void PublicTransportationProxy::SaveData() {
    // Without a record nothing is written.
    if (data) SaveCityRecord(SAVE_FILE_NAME, cityIndex, *data);
}

void PublicTransportationProxy::SaveDataImmediately() { SaveData(); }

int PublicTransportationProxy::CountCars(CarType searchCt) const {
    const Kind* kind = KindOf(searchCt);
    return data && kind ? (*data).*(kind->counter) : 0;
}

int PublicTransportationProxy::MaxCars(CarType ct) const {
    const Kind* kind = KindOf(ct);
    if (!kind) {
        mw::Log::Error("PublicTransportationProxy MaxCars invalid type passed {}", mw::EnumName(ct));
        return 0;
    }
    // At district level 3 a city may hold 4 taxis, but 2 trams at any level.
    return kind->cap == kCapByDistrict ? lastDistrictLevel + 1 : kind->cap;
}

CurrencyData PublicTransportationProxy::GetPublicTransportationCarCosts(CarType ct) const {
    // The price rises with the vehicles of that type already owned: the first costs CAR_COSTS, the
    // third three times as much.
    return {CAR_COSTS.type, CAR_COSTS.value * static_cast<float>(CountCars(ct) + 1)};
}

float PublicTransportationProxy::CalculateIncomeForCarType(CarType ct, bool additionalCar) const {
    const Kind* kind = KindOf(ct);
    if (!kind) return 0;
    // The extra car previews the income after a purchase without changing the count.
    const int cars = CountCars(ct) + (additionalCar ? 1 : 0);
    return std::floor(static_cast<float>(kind->income) * static_cast<float>(cars));
}

float PublicTransportationProxy::CalculateIncomePerTick() const {
    float perMinute = 0;
    for (const CarType ct : CarTypeUtil::PublicTransportation) perMinute += CalculateIncomeForCarType(ct, false);
    // Table incomes are per minute and a tick is one sixtieth of that: two buses earn 4000 a
    // minute, about 66.7 a tick.
    return perMinute / 60;
}

// Neither the cap nor the price is applied here; a caller compares CountCars with MaxCars and
// takes the payment itself.
bool PublicTransportationProxy::AddCar(CarType ct) {
    const Kind* kind = KindOf(ct);
    if (!kind) return false;
    // The first vehicle creates the record when the city has none yet.
    if (!data) data.emplace();
    ++((*data).*(kind->counter));
    SetDirty();
    TriggerEvent(EVENT_CAR_ADDED, ct);
    return true;
}

}  // namespace Vornhollow
