#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Vornhollow/Scripts/utils/RandomUtils.h"
#include "engine/core/Random.h"

namespace Vornhollow {

/// Price rounding, number texts and shuffling. All in float, as the balancing computes.
class MathUtil {
public:
    static constexpr int BILLION = 1000000000;

    /// Rounds down to a step that grows with the price: whole numbers below 10, then multiples of 5 up to 100, of 10 up
    /// to 10,000, of 100 up to 100,000, of 1,000 up to 1,000,000, of 100,000 up to 1e7 and of 1,000,000 up to 1e9, of
    /// 100,000,000 above.
    static float ReadablePrice(float price);
    /// Whole minutes of seconds, cut towards zero, and never less than one minute.
    static float Round60(float val);
    /// Four decimals, halves to the even neighbour.
    static float Round4(float val);
    /// The floor of the price, thousands grouped: "950", "12,345".
    static std::string Abbriviate(float price);
    /// A fraction as a percentage with at most one decimal: 0.12345 gives "12.3%".
    static std::string AbbriviatePercent(float val);
    /// baseIndex moved by a random whole step within ±range, held inside 0 .. max - 1.
    static int GetRandomNumAround(int baseIndex, int max, float range);

    /// Moves every element away from its place: each one swaps with a random earlier one, from the end down, so the
    /// result is one cycle through all elements.
    template <class T>
    static void ShuffleArray(std::span<T> list, mw::Random& random = mw::Random::Shared()) {
        for (std::size_t i = list.size(); i-- > 1;) {
            const auto j = static_cast<std::size_t>(random.Range(0, static_cast<int>(i)));
            std::swap(list[i], list[j]);
        }
    }
    template <class T>
    static void ShuffleArray(std::vector<T>& list, mw::Random& random = mw::Random::Shared()) {
        ShuffleArray(std::span<T>(list), random);
    }
};

}  // namespace Vornhollow
