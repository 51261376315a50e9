#include "engine/core/Random.h"

#include <algorithm>

namespace mw {
namespace {

constexpr std::uint32_t kSpread = 1812433253u;
constexpr std::uint32_t kValueSteps = (1u << 23) - 1;

}  // namespace

Random& Random::Shared() {
    static Random instance;
    return instance;
}

void Random::Seed(std::uint32_t seed) {
    // Spreading one word over four keeps the state from ever being all zeros, where xorshift would stay.
    x_ = seed;
    y_ = x_ * kSpread + 1;
    z_ = y_ * kSpread + 1;
    w_ = z_ * kSpread + 1;
}

std::uint32_t Random::NextUInt() {
    const std::uint32_t t = x_ ^ (x_ << 11);
    x_ = y_;
    y_ = z_;
    z_ = w_;
    w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
    return w_;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // Multiply and shift, redrawing the few values that would make low results likelier than high ones.
    std::uint64_t product = static_cast<std::uint64_t>(NextUInt()) * span;
    if (static_cast<std::uint32_t>(product) < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (static_cast<std::uint32_t>(product) < threshold) product = static_cast<std::uint64_t>(NextUInt()) * span;
    }
    return static_cast<int>(min + static_cast<std::int64_t>(product >> 32));
}

float Random::Value() { return static_cast<float>(NextUInt() >> 9) / static_cast<float>(kValueSteps); }

float Random::Range(float min, float max) {
    const float t = Value();
    const float value = min + (max - min) * t;
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

}  // namespace mw
