#pragma once

#include <vector>

#include "engine/core/Bytes.h"
#include "engine/core/Math.h"

namespace mw {

/// A flat piece of ground people may walk on: a rectangle round `middle`, `halfX` by `halfZ`, turned by `yaw` degrees
/// about the vertical.
struct WalkArea {
    Vec3 middle{0};
    float halfX = 0, halfZ = 0;
    float yaw = 0;
};

/// Turns walkable ground into the walk graph that `NavGraph` loads: the areas are laid on a fine grid, shrunk by the
/// walkers' radius so that a figure keeps off the edges, and cut into convex polygons, the graph's nodes. Overlapping
/// areas merge. Throws when nothing is left to walk on or the graph cannot be made.
class NavBuilder {
public:
    static constexpr float CellSize = 0.25f;
    static constexpr float WalkerRadius = 0.5f;

    static Bytes Build(const std::vector<WalkArea>& areas);
};

}  // namespace mw
