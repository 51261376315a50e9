#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Rounding as the game's balancing needs it: halves go to the even neighbour (2.5 -> 2, 3.5 -> 4), and conversions
// to integers saturate instead of overflowing, so that an absurd value from a save or a server cannot crash a
// computation. These do not read the floating-point environment.
namespace mw {

template <class T>
T RoundHalfEven(T value) {
    const T down = std::floor(value);
    const T rest = value - down;
    if (rest < T(0.5)) return down;
    if (rest > T(0.5)) return down + 1;
    return std::fmod(down, T(2)) == 0 ? down : down + 1;
}

/// The integer nearest to a whole-numbered `value`, held within the range of `Int`; NaN gives 0.
template <class Int = int, class T>
Int SaturateToInt(T value) {
    if (std::isnan(value)) return 0;
    // Compared in long double, which holds every 64-bit bound exactly enough to decide the side.
    const long double v = value;
    if (v <= static_cast<long double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
    if (v >= static_cast<long double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
    return static_cast<Int>(value);
}

template <class Int = int, class T>
Int RoundToInt(T value) {
    return SaturateToInt<Int>(RoundHalfEven(value));
}
template <class Int = int, class T>
Int FloorToInt(T value) {
    return SaturateToInt<Int>(std::floor(value));
}
template <class Int = int, class T>
Int CeilToInt(T value) {
    return SaturateToInt<Int>(std::ceil(value));
}
/// Cuts toward zero, as a cast does.
template <class Int = int, class T>
Int TruncToInt(T value) {
    return SaturateToInt<Int>(std::trunc(value));
}

/// `a + b` held within the range of `Int`, for counters that a damaged save may already have brought to either end.
template <class Int>
Int SaturatingAdd(Int a, Int b) {
    Int sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

}  // namespace mw
