#pragma once

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace Vornhollow {

/// The kinds of a distribution (per kind: how many are built, how many there are), the least built share first;
/// kinds with the same share keep their order.
template <class Kind>
std::vector<Kind> LeastBuiltFirst(const mw::OrderedMap<Kind, std::array<int, 2>>& distribution) {
    std::vector<std::pair<Kind, float>> ratios;
    for (const auto& [kind, counts] : distribution)
        ratios.emplace_back(kind, static_cast<float>(counts[0]) / static_cast<float>(counts[1]));
    std::ranges::stable_sort(ratios, {}, &std::pair<Kind, float>::second);
    std::vector<Kind> kinds;
    kinds.reserve(ratios.size());
    for (const auto& [kind, ratio] : ratios) kinds.push_back(kind);
    return kinds;
}

}  // namespace Vornhollow
