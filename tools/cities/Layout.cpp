/*
 * Turns the grid of a plan into world positions for roads, blocks, lots, entrances and small
 * elements. Along adds up the block pitch and the widths of wide lines; BlockCorner applies it to
 * both axes, and the side, lot and slot functions add fixed offsets to that corner. Nothing is
 * kept between calls.
 */
#include "Layout.h"

#include <array>
#include <cstdlib>

namespace cities {
namespace {

constexpr float PavementMiddle = 6.5f;  // from the block's edge: road half 5, then half the 3 m pavement
// Places along a side, in the order they fill: the middle first, then the ends, so that a few elements spread out.
constexpr std::array<float, 7> RingSteps = {30, 9, 51, 14, 46, 25, 35};
constexpr std::array<std::array<float, 2>, Layout::LotSlots> LotSteps = {{{0, 0}, {-6, -6}, {6, -6}, {-6, 6}, {6, 6}}};

Vec3f Offset(Vec3f v, float x, float z) { return {v.x + x, v.y, v.z + z}; }

struct LineWidth {
    std::string_view kind;
    float extra;
};
// Beyond its second road: a median of 6 m, a river of 40 m between quays, a railway of 30 m between fences.
constexpr std::array<LineWidth, 3> lineWidths = {{{"avenue", 16}, {"river", 50}, {"railway", 40}}};

}  // namespace

// The pointer leads into `plan.lines` and holds only while that vector is left unchanged.
const PlanLine* Layout::Line(const Plan& plan, char axis, int index) {
    for (const auto& line : plan.lines)
        if (line.axis == axis && line.index == index) return &line;
    return nullptr;
}

float Layout::Extra(const Plan& plan, char axis, int index) {
    const PlanLine* line = Line(plan, axis, index);
    if (!line) return 0;
    for (const auto& width : lineWidths)
        if (width.kind == line->kind) return width.extra;
    return 0;
}

float Layout::Along(const Plan& plan, char axis, int index) {
    float at = (axis == 'x' ? plan.gridX : plan.gridZ) + static_cast<float>(index) * BlockPitch;
    for (const auto& line : plan.lines)
        if (line.axis == axis && line.index <= index) at += Extra(plan, axis, line.index);
    return at;
}

// Steps from the block's own corner, since the next block's corner lies past any wide line between
// them.
Vec3f Layout::SideMiddle(const Plan& plan, BlockRef block, char side) {
    const Vec3f c = BlockCorner(plan, block);
    constexpr float mid = BlockPitch / 2;
    switch (side) {
        case 'n': return Offset(c, mid, BlockPitch);
        case 'e': return Offset(c, BlockPitch, mid);
        case 'w': return Offset(c, 0, mid);
        default: return Offset(c, mid, 0);
    }
}

std::vector<BlockRef> Layout::DiagonalBlocks(const PlanDiagonal& d) {
    const int sx = d.to.x > d.from.x ? 1 : -1, sz = d.to.z > d.from.z ? 1 : -1;
    std::vector<BlockRef> blocks;
    blocks.reserve(static_cast<std::size_t>(std::abs(d.to.x - d.from.x)));
    // A block is named by its south-west corner, so a step towards lower x or z takes the index
    // one less: from 2 5 to 4 3 the blocks are 2 4 and 3 3. Only the x distance is counted, so
    // both distances must be equal.
    for (int k = 0; k < std::abs(d.to.x - d.from.x); ++k)
        blocks.push_back({d.from.x + k * sx + (sx < 0 ? -1 : 0), d.from.z + k * sz + (sz < 0 ? -1 : 0)});
    return blocks;
}

bool Layout::OnDiagonal(const Plan& plan, BlockRef block) {
    for (const auto& d : plan.diagonals)
        for (const BlockRef b : DiagonalBlocks(d))
            if (b == block) return true;
    return false;
}

bool Layout::OnLand(const Plan& plan, float x, float z, float margin) {
    for (const auto& s : plan.shores) {
        if (s.side == 'n' && z > s.at - margin) return false;
        if (s.side == 's' && z < s.at + margin) return false;
        if (s.side == 'e' && x > s.at - margin) return false;
        if (s.side == 'w' && x < s.at + margin) return false;
    }
    return true;
}

Vec3f Layout::BlockCorner(const Plan& plan, BlockRef block) {
    return {Along(plan, 'x', block.x), 0, Along(plan, 'z', block.z)};
}

Placement Layout::Lot(const Plan& plan, BlockRef block, char lot) {
    const bool back = lot == 'a' || lot == 'b';
    const bool left = lot == 'a' || lot == 'c';
    // Half a road (5), the pavement (3) and half a lot (11) make 19; one lot further is 41.
    return {Offset(BlockCorner(plan, block), left ? 19.f : 41.f, back ? 41.f : 19.f), back ? 0.f : 180.f};
}

Vec3f Layout::Entrance(const Plan& plan, BlockRef block, char lot) {
    const Placement place = Lot(plan, block, lot);
    // 12.5 m from the lot's middle: 41 + 12.5 = 53.5 and 19 - 12.5 = 6.5, both the middle of a
    // pavement.
    const float toFront = LotSize / 2 + 1.5f;
    return Offset(place.position, 0, place.yaw == 0 ? toFront : -toFront);
}

std::optional<Placement> Layout::RingSlot(const Plan& plan, BlockRef block, int slot) {
    if (slot < 0 || slot >= RingSlots) return std::nullopt;
    // Slot 5 takes step 5 / 4 = 1, 9 m along, on side 5 % 4 = 1, the east: 53.5 9 from the corner,
    // facing 90.
    const float t = RingSteps[static_cast<size_t>(slot / 4)];
    const Vec3f corner = BlockCorner(plan, block);
    constexpr float far = BlockPitch - PavementMiddle;
    switch (slot % 4) {
        case 0: return Placement{Offset(corner, t, far), 0};
        case 1: return Placement{Offset(corner, far, t), 90};
        case 2: return Placement{Offset(corner, t, PavementMiddle), 180};
        default: return Placement{Offset(corner, PavementMiddle, t), 270};
    }
}

std::optional<Placement> Layout::LotSlot(const Plan& plan, BlockRef block, char lot, int slot) {
    if (slot < 0 || slot >= LotSlots) return std::nullopt;
    Placement place = Lot(plan, block, lot);
    const auto step = LotSteps[static_cast<size_t>(slot)];
    // The step follows the world's axes, whichever way the lot faces.
    place.position = Offset(place.position, step[0], step[1]);
    return place;
}

}  // namespace cities
