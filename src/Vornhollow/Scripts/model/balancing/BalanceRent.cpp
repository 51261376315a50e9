/*
 * Computes the rent of one apartment from rent level, district level, volume and extensions, and
 * derives the idle rent of the whole building from it. Common buildings earn neither when asked
 * through their data.
 */
#include "Vornhollow/Scripts/model/balancing/BalanceRent.h"

#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/model/vo/BuildingData.h"
#include "Vornhollow/Scripts/utils/MathUtil.h"

namespace Vornhollow {
namespace {

struct IdleShare {
    int upToLevel;
    float share;
};
// The first row whose level is not exceeded wins, so levels must rise: level 4 gets 0.9, and 14 or
// more gets the 0.5 below.
constexpr IdleShare kIdleShares[] = {{3, 1}, {5, 0.9f}, {8, 0.8f}, {11, 0.7f}, {13, 0.6f}};
constexpr float kIdleShareAbove = 0.5f;

float IdleShareOf(int districtLevel) {
    for (const auto& [upToLevel, share] : kIdleShares) {
        if (districtLevel <= upToLevel) return share;
    }
    return kIdleShareAbove;
}

}  // namespace

float BalanceRent::GetRentPerApartment(int rentLevel, int districtLevel, float volume, float extensionMult) const {
    // Rent level 3 gives 1.12 and district level 5 gives 1.2, so volume 1000 yields 200 * 1.2 *
    // 1.12 = 268.8 before extensions.
    const float levelMult = 1 + static_cast<float>(rentLevel * (rentLevel - 1)) * 0.02f;
    const float districtMult = 1 + static_cast<float>(districtLevel - 1) * 0.05f;
    return MathUtil::ReadablePrice(levelMult * (districtMult * (BalanceGlobals::RENT_VOLUME_MULT * volume)) *
                                   extensionMult);
}

float BalanceRent::GetRentPerApartment(const BuildingData& data, int rentLevel) const {
    if (data.IsCommonBuilding()) return 0;
    return GetRentPerApartment(rentLevel, data.districtLevel, data.volume, data.GetExtensionMult());
}

float BalanceRent::GetRentIdle(const BuildingData& data, int apartmentLevel) const {
    if (data.IsCommonBuilding()) return 0;
    const float perApartment = GetRentPerApartment(data, data.GetRentLevel());
    // Made readable per apartment and only then multiplied by the count, so the total is an exact
    // multiple of the single amount.
    const float idle =
        MathUtil::ReadablePrice(perApartment * BalanceGlobals::RENT_IDLE * IdleShareOf(data.districtLevel));
    return idle * static_cast<float>(data.GetApartments(apartmentLevel));
}

}  // namespace Vornhollow
