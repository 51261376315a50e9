#pragma once

#include <string>
#include <string_view>

#include "Plan.h"

namespace cities {

/// The two traffic views' root objects of a city scene. Each holds its vehicle templates in its style, out of sight
/// under "Templates", an empty "Content" for the figures the game makes from them, and the lane or flight path
/// objects it is given, which are written elsewhere and put in as they come.
class Fleet {
public:
    /// "CarMediator": a template for every kind of vehicle that the plan's roads, tracks and waters can carry.
    static std::string CarView(const Plan& plan, std::string_view lanes);
    /// "HeliMediator": the aircraft, the first of them once more at the end.
    static std::string HeliView(std::string_view flights);
};

}  // namespace cities
