#pragma once

#include <optional>
#include <vector>

namespace Vornhollow {

/// The game's random numbers, all drawn from the engine's shared generator, which the host seeds and tests and
/// replays seed to a known value.
class RandomUtils {
public:
    /// From `from` up to `max` - 1; `from` itself when the range is empty.
    static int Range(int from, int max);
    /// From `from` to `max`, both included.
    static float Range(float from, float max);
    /// From 1 up to the largest 32-bit integer, that one excluded.
    static int RandIntPositive();

    /// A random element, each index equally likely; none for an empty list.
    template <class T>
    static std::optional<T> GetRandElement(const std::vector<T>& list) {
        if (list.empty()) return std::nullopt;
        return list[static_cast<std::size_t>(Range(0, static_cast<int>(list.size())))];
    }
};

}  // namespace Vornhollow
