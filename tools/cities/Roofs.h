#pragma once

#include <optional>
#include <string_view>

namespace cities {

/// Where the roofs of the art kit's buildings are, so that what stands on a roof stands on it.
class Roofs {
public:
    /// The height of the highest upward face of the building's model above the point (x, z) of its lot; none where
    /// the point is off the building.
    static std::optional<float> HeightAt(std::string_view operation, int style, int variant, float x, float z);
};

}  // namespace cities
