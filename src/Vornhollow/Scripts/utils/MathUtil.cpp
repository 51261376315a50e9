/*
 * Turns prices and fractions into rounded values or display texts, and picks a random index near a
 * given one. ReadablePrice takes its step from a table, and Abbriviate gets its commas from
 * Grouped.
 */
#include "Vornhollow/Scripts/utils/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/NumberText.h"
#include "engine/core/Rounding.h"

namespace Vornhollow {
namespace {

struct PriceStep {
    float upTo;
    float step;
};

constexpr PriceStep kPriceSteps[] = {
    {100, 5}, {10000, 10}, {100000, 100}, {1000000, 1000}, {10000000, 100000}, {1000000000, 1000000},
};
constexpr float kStepAbove = 100000000;

float StepFor(float price) {
    for (const auto& [upTo, step] : kPriceSteps) {
        // Bounds are inclusive and ascending, so the first match is the narrowest: 100 takes step
        // 5, while 101 takes 10 and rounds down to 100.
        if (price <= upTo) return step;
    }
    return kStepAbove;
}

std::string Grouped(std::int64_t value) {
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    // Works from the right, so an insert doesn't move the places still to come: 1234567 gets
    // commas at 4, then at 1.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return negative ? "-" + digits : digits;
}

}  // namespace

float MathUtil::ReadablePrice(float price) {
    if (price < 10) return std::floor(price);
    const float step = StepFor(price);
    return std::floor(price / step) * step;
}

float MathUtil::Round60(float val) { return std::max(60.0f, std::trunc(val / 60) * 60); }

float MathUtil::Round4(float val) { return mw::RoundHalfEven(val * 10000) / 10000; }

std::string MathUtil::Abbriviate(float price) {
    return Grouped(mw::TruncateToInt64(std::floor(static_cast<double>(price))));
}

std::string MathUtil::AbbriviatePercent(float val) {
    return mw::FloatText(static_cast<float>(mw::RoundToInt(val * 1000)) / 10) + "%";
}

int MathUtil::GetRandomNumAround(int baseIndex, int max, float range) {
    const int moved = baseIndex + mw::RoundToInt(RandomUtils::Range(-range, range));
    // The outer max wins, so a max of 0 gives 0, not -1.
    return std::max(0, std::min(moved, max - 1));
}

}  // namespace Vornhollow
