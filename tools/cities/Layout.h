#pragma once

#include <optional>
#include <vector>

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

    /// The wide line of the plan on that axis and index; none for an ordinary road.
    static const PlanLine* Line(const Plan& plan, char axis, int index);
    /// How much wider than a road the line is: a boulevard's median, a river or a railway between two roads.
    static float Extra(const Plan& plan, char axis, int index);
    /// Where the road of grid line `index` runs that the block `index` lies beside; a wide line has a second road
    /// `Extra` before it.
    static float Along(const Plan& plan, char axis, int index);
    /// The middle of the road on one side of a block ('n', 'e', 's' or 'w').
    static Vec3f SideMiddle(const Plan& plan, BlockRef block, char side);
    /// The side of its block that a lot's entrance faces.
    static char LotSide(char lot) { return lot == 'a' || lot == 'b' ? 'n' : 's'; }
    /// The blocks a diagonal road runs through, from its first junction on.
    static std::vector<BlockRef> DiagonalBlocks(const PlanDiagonal& diagonal);
    /// Whether a diagonal road runs through the block.
    static bool OnDiagonal(const Plan& plan, BlockRef block);
    /// Land is where no shore puts water, `margin` metres in from it.
    static bool OnLand(const Plan& plan, float x, float z, float margin = 0);

    /// The south-west corner of a block: the middle of the junction of the roads on its west and south sides.
    static Vec3f BlockCorner(const Plan& plan, BlockRef block);
    static Placement Lot(const Plan& plan, BlockRef block, char lot);
    /// The middle of the pavement in front of a lot, where people go in and out.
    static Vec3f Entrance(const Plan& plan, BlockRef block, char lot);
    static std::optional<Placement> RingSlot(const Plan& plan, BlockRef block, int slot);
    static std::optional<Placement> LotSlot(const Plan& plan, BlockRef block, char lot, int slot);
};

}  // namespace cities
