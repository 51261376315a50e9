#pragma once

#include <cstdint>
#include <vector>

// Building blocks of the synthesiser: the sample rate, a random source that gives the same numbers on every host,
// and the filters that the instruments share.
namespace mw::sounds {

inline constexpr int kRate = 32000;
inline constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<float>;

/// xorshift32: std's distributions differ between libraries, and the files must come out the same everywhere.
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    std::uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    /// Uniform in [-1, 1].
    float Bipolar() { return static_cast<float>(Next() >> 8) / 8388607.5f - 1.0f; }
    /// Uniform in [0, n).
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }

private:
    std::uint32_t state_;
};

/// A second-order filter in the usual direct form, set up as low-, high- or band-pass.
class Biquad {
public:
    static Biquad LowPass(double hz, double q = 0.707);
    static Biquad HighPass(double hz, double q = 0.707);
    static Biquad BandPass(double hz, double q);
    float operator()(float x);

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

/// Seconds to samples, rounded down.
inline int ToSamples(double seconds) { return static_cast<int>(seconds * kRate); }

}  // namespace mw::sounds
