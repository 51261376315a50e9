#pragma once

#include <cstdint>

// The engine's random generator (xorshift128): the same sequence for the same seed on every host. The host seeds the
// shared one at start-up; tests and replays seed it to a known value.
namespace mw {

class Random {
public:
    explicit Random(std::uint32_t seed = 1) { Seed(seed); }

    /// The generator that the engine and the game draw from.
    static Random& Shared();

    void Seed(std::uint32_t seed);
    std::uint32_t NextUInt();

    /// From `min` up to `max` - 1, every value equally likely; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();

private:
    std::uint32_t x_ = 0, y_ = 0, z_ = 0, w_ = 0;
};

}  // namespace mw
