/*
 * Builds a cash base price from volume, operation and district level, converts it to the asked
 * currency and passes it through ReadablePrice. The gem price is derived from the same cash base,
 * so a change to the base moves both currencies. The cost of completing a construction in turn
 * takes a share of the gem price.
 */
#include "Vornhollow/Scripts/model/balancing/BalanceBuildingPrice.h"

#include <algorithm>

#include <boost/describe/enum_to_string.hpp>

#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/model/balancing/BalanceMults.h"
#include "Vornhollow/Scripts/model/vo/BuildingData.h"
#include "Vornhollow/Scripts/model/vo/BuildingOperationUtil.h"
#include "Vornhollow/Scripts/utils/MathUtil.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace Vornhollow {
namespace {

constexpr float kSingleApartmentMult = 1.5f;

struct Discount {
    float above;
    float factor;
};
// Searched from the top with the first match winning, so the limits must stay in falling order.
// With 10000000 first, a price of 200000000 would get 0.9 instead of 0.5.
constexpr Discount kDiscounts[] = {{100000000, 0.5f}, {50000000, 0.7f}, {10000000, 0.9f}};

struct CompleteFactor {
    float below;
    float factor;
};
// Here the first limit above the value wins, so these must stay in rising order.
constexpr CompleteFactor kCompleteFactors[] = {{0.25f, 0.25f}, {0.5f, 0.5f}, {0.75f, 0.75f}};

const char* Name(auto value) { return boost::describe::enum_to_string(value, "?"); }

float Priced(float base, float districtPriceMult, Currency currency) {
    switch (currency) {
        // Half of the factor counts, but never less than 1: a factor of 1.5 leaves the cash price
        // as it is, a factor of 3 makes it 1.5 times as high.
        case Currency::SOFT: return base * std::max(1.0f, districtPriceMult * 0.5f);
        case Currency::HARD: {
            // With a base of 60000000 and a district factor of 1, 60000000 / 500000 = 120, and the
            // discount of 0.7 leaves 84 gems.
            const float gems = base / BalanceGlobals::CASH_FOR_1_GEM * BalanceBuildingPrice::GetPriceDiscount(base) *
                               districtPriceMult;
            // The configured limit is applied last, so it wins over the minimum of 1 gem.
            return std::min(std::max(1.0f, gems), static_cast<float>(BalanceGlobals::HcCostsBalance.maxHcPrice));
        }
        default: return 0;
    }
}

}  // namespace

float BalanceBuildingPrice::GetPriceDiscount(float scPrice) {
    for (const auto& [above, factor] : kDiscounts) {
        // The limit itself is not included: exactly 10000000 still gets no discount.
        if (scPrice > above) return factor;
    }
    return 1;
}

float BalanceBuildingPrice::GetPriceForBuilding(BuildingOperation bo, float volume, int buildingFloors,
                                                int districtLevel, float districtPriceMult, Currency currency) const {
    if (districtLevel <= 0) {
        mw::Log::Error("BalanceBuildingPrice invalid districtLevel passed {}", districtLevel);
        return 0;
    }
    if (volume < 1) {
        mw::Log::Error("BalanceBuildingPrice invalid volume passed {}", mw::FloatText(volume));
        return 0;
    }
    if (currency == Currency::IDLE) {
        mw::Log::Error("BalanceBuildingPrice invalid currency passed {}", Name(currency));
        return 0;
    }
    const float bm = BalanceMults::GetBuildingMult(bo);
    const float operationMult =
        BuildingOperationUtil::IsSingleApartmentOperationBuilding(bo) ? bm * kSingleApartmentMult : bm;
    // District levels 1, 2, 3 and 4 give 1, 1.5, 2.5 and 4.
    const float districtMult = static_cast<float>(districtLevel - 1) * 0.25f * static_cast<float>(districtLevel) + 1;
    const float base = operationMult * (volume * 3) * districtMult;
    const float price = Priced(base, districtPriceMult, currency);
    // This only logs; the low price still goes on to the caller.
    if (price < 1) {
        mw::Log::Error("BalanceBuildingPrice invalid result. BO: {}, volume {}, floors {}, districtlevel {}", Name(bo),
                       mw::FloatText(volume), buildingFloors, districtLevel);
    }
    return MathUtil::ReadablePrice(price);
}

float BalanceBuildingPrice::GetPriceForBuilding(const BuildingData& data, float districtPriceMult,
                                                Currency currency) const {
    return GetPriceForBuilding(data.buildingOperation, data.volume, data.buildingFloors, data.districtLevel,
                               districtPriceMult, currency);
}

CurrencyData BalanceBuildingPrice::GetToCompleteBuildingCosts(const BuildingData& data, float districtPriceMult) const {
    if (data.IsBuilt()) return CurrencyData::HC(0);
    const float built = data.PercentBuilt();
    float factor = 1;
    for (const auto& [below, quarter] : kCompleteFactors) {
        if (built < below) {
            factor = quarter;
            break;
        }
    }
    // Costs at least one gem, even where the price came back as 0 for bad input. Cutting the
    // fraction afterwards cannot go below that 1.
    const float gems = std::max(1.0f, factor * GetPriceForBuilding(data, districtPriceMult, Currency::HARD));
    return {Currency::HARD, std::trunc(gems)};
}

}  // namespace Vornhollow
