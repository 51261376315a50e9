#pragma once

#include <optional>

#include "Plan.h"

namespace cities {

/// A place in the city with the direction it faces, as yaw in degrees.
struct Placement {
    Vec3f position;
    float yaw = 0;
};

/// Where the grid puts things. A block is 60 m square with roads on its edges; lots a and b face the road at its back
/// (+z), c and d the road at its front. Street elements stand on the pavement ring, seven a side, clear of entrances,
/// filling the four sides in turn.
class Layout {
public:
    static constexpr int RingSlots = 28;
    static constexpr int LotSlots = 5;

    static Vec3f BlockCorner(const Plan& plan, BlockRef block);
    static Placement Lot(const Plan& plan, BlockRef block, char lot);
    /// The middle of the pavement in front of a lot, where people go in and out.
    static Vec3f Entrance(const Plan& plan, BlockRef block, char lot);
    static std::optional<Placement> RingSlot(const Plan& plan, BlockRef block, int slot);
    static std::optional<Placement> LotSlot(const Plan& plan, BlockRef block, char lot, int slot);
};

}  // namespace cities
