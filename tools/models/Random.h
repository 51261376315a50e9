#pragma once

#include <cstdint>

namespace mw::models {

/// Numbers that look random but come from their seed alone, so that every build writes the same models.
class Random {
public:
    /// A well-mixed 64-bit value for `seed`.
    static std::uint64_t Hash(std::uint64_t seed) {
        seed += 0x9E3779B97F4A7C15ull;
        seed = (seed ^ (seed >> 30)) * 0xBF58476D1CE4E5B9ull;
        seed = (seed ^ (seed >> 27)) * 0x94D049BB133111EBull;
        return seed ^ (seed >> 31);
    }
    /// From 0 up to, not including, 1.
    static float Unit(std::uint64_t seed) { return static_cast<float>(Hash(seed) >> 40) / 16777216.0f; }
    static float Range(std::uint64_t seed, float low, float high) { return low + (high - low) * Unit(seed); }
    static int Below(std::uint64_t seed, int count) {
        return static_cast<int>(Hash(seed) % static_cast<std::uint64_t>(count));
    }
};

}  // namespace mw::models
