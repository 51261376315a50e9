#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Vornhollow/Scripts/utils/RandomSource.h"

namespace Vornhollow {

/// The game's random numbers, all drawn from one generator so that a test or a replay can replace it.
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

    /// Replaces the generator; an empty pointer restores the default one.
    static void SetSource(std::shared_ptr<RandomSource> source);
    static RandomSource& Source();
};

}  // namespace Vornhollow
