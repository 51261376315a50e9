#pragma once

#include <optional>
#include <string_view>

#include "Plan.h"

namespace cities {

/// Where the roofs of the art kit's buildings are, so that what stands on a roof stands on it.
class Roofs {
public:
    /// The height of the highest upward face of the building's model above the point (x, z) of its lot; none where
    /// the point is off the building.
    static std::optional<float> HeightAt(std::string_view operation, int style, int variant, float x, float z);
    /// Where the building's roof prop number `index` (0 to 3) stands, in the building's own space: roof props share
    /// the roof in quarters, each on the model's roof where it is, which the size of the plan only comes near.
    static Vec3f PropSpot(const PlanBuilding& b, int style, size_t index);
};

}  // namespace cities
