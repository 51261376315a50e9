/*
 * Builds the road network of a city plan as a graph: junctions where carriageways cross, and
 * pieces that link two junctions by index. The constructor lays out the junctions first, then adds
 * the straight pieces in both directions and last the diagonals, since each piece refers to
 * junctions already in place. Positions rather than identifiers tie the plan's closures, transits
 * and trams to pieces, and the lookup by point works the same way. A flood over the open pieces
 * then tells which junctions connect.
 */
#include "Streets.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "Layout.h"

namespace cities {
namespace {

// A carriageway of a grid line: where it runs and which line it belongs to.
struct Carriageway {
    float at;
    int index;
    bool first;  // the road before a wide line's median, river or railway
};

// A grid of n blocks has n + 1 lines, hence the inclusive loop. A line with extra width yields two
// entries with the same index: at 100 with 20 extra, 80 (first) and then 100.
std::vector<Carriageway> Carriageways(const Plan& plan, char axis, int lines) {
    std::vector<Carriageway> out;
    for (int i = 0; i <= lines; ++i) {
        const float at = Layout::Along(plan, axis, i), extra = Layout::Extra(plan, axis, i);
        if (extra > 0) out.push_back({at - extra, i, true});
        out.push_back({at, i, false});
    }
    return out;
}

// Compares computed floats with a tolerance: 100.0 and 100.4 match, 100.5 no longer does. Height
// is ignored.
bool Same(Vec3f a, Vec3f b) { return std::fabs(a.x - b.x) < 0.5f && std::fabs(a.z - b.z) < 0.5f; }

RoadPiece::Kind KindOf(const PlanLine& line) {
    if (line.kind == "river") return RoadPiece::Kind::Bridge;
    if (line.kind == "railway") return RoadPiece::Kind::Rails;
    return RoadPiece::Kind::Median;
}

}  // namespace

Streets::Streets(const Plan& plan) {
    const auto xs = Carriageways(plan, 'x', plan.columns), zs = Carriageways(plan, 'z', plan.rows);
    // Nesting z inside x fixes the numbering at x position * zs.size() + z position, which Along
    // recomputes; change both together.
    for (const auto& x : xs)
        for (const auto& z : zs) junctions_.push_back({x.at, 0, z.at});
    Along(plan, true);
    Along(plan, false);
    Diagonals(plan);
}

int Streets::JunctionAt(Vec3f at) const {
    for (size_t j = 0; j < junctions_.size(); ++j)
        if (Same(junctions_[j], at)) return static_cast<int>(j);
    return -1;
}

// Splits a diagonal into one piece per block step: from (1, 3) to (3, 1) gives (1, 3)-(2, 2) and
// (2, 2)-(3, 1). The step count comes from x alone.
void Streets::Diagonals(const Plan& plan) {
    for (const auto& d : plan.diagonals) {
        const int sx = d.to.x > d.from.x ? 1 : -1, sz = d.to.z > d.from.z ? 1 : -1;
        for (int k = 0; k < std::abs(d.to.x - d.from.x); ++k) {
            const Vec3f a = Layout::BlockCorner(plan, {d.from.x + k * sx, d.from.z + k * sz});
            const Vec3f b = Layout::BlockCorner(plan, {d.from.x + (k + 1) * sx, d.from.z + (k + 1) * sz});
            RoadPiece piece;
            piece.kind = RoadPiece::Kind::Diagonal;
            piece.from = JunctionAt(a);
            piece.to = JunctionAt(b);
            // JunctionAt gives -1 for a corner that meets no junction, and Reached uses these
            // indices unchecked.
            if (piece.from < 0 || piece.to < 0) continue;
            piece.middle = {(a.x + b.x) / 2, 0, (a.z + b.z) / 2};
            // Degrees from +z towards +x: equal positive steps give 45, +x with -z gives 135.
            piece.yaw = std::atan2(b.x - a.x, b.z - a.z) * 180 / 3.14159265f;
            piece.length = std::hypot(b.x - a.x, b.z - a.z) - 14;
            pieces_.push_back(piece);
        }
    }
}

void Streets::Along(const Plan& plan, bool alongX) {
    const auto xs = Carriageways(plan, 'x', plan.columns), zs = Carriageways(plan, 'z', plan.rows);
    const auto& across = alongX ? zs : xs;  // the roads this one runs beside
    const auto& ways = alongX ? xs : zs;    // the junctions along it
    const char wayAxis = alongX ? 'x' : 'z';
    for (size_t a = 0; a < across.size(); ++a)
        for (size_t w = 0; w + 1 < ways.size(); ++w) {
            const auto junction = [&](size_t way) {
                return static_cast<int>(alongX ? way * zs.size() + a : a * zs.size() + way);
            };
            RoadPiece piece;
            piece.from = junction(w);
            piece.to = junction(w + 1);
            piece.alongX = alongX;
            // Ways at 0 and 60 give a length of 50 around a middle of 30.
            piece.length = ways[w + 1].at - ways[w].at - 10;
            const float mid = (ways[w].at + ways[w + 1].at) / 2;
            piece.middle = alongX ? Vec3f{mid, 0, across[a].at} : Vec3f{across[a].at, 0, mid};
            const Vec3f from = junctions_[static_cast<size_t>(piece.from)],
                        to = junctions_[static_cast<size_t>(piece.to)];
            // A skipped piece leaves its junctions in the list, so the numbering holds.
            if (!Layout::OnLand(plan, from.x, from.z, 5) || !Layout::OnLand(plan, to.x, to.z, 5)) continue;
            // Equal indices mean the piece spans the gap between the two carriageways of one wide
            // line, not the side of a block.
            if (ways[w].index == ways[w + 1].index) {
                piece.kind = KindOf(*Layout::Line(plan, wayAxis, ways[w].index));
            } else {
                for (const auto& side : plan.closed)
                    piece.closed = piece.closed || Same(Layout::SideMiddle(plan, side.block, side.side), piece.middle);
                // Keeps a pointer into the plan, which must therefore outlive the pieces.
                for (const auto& t : plan.transits)
                    if (Same(Layout::SideMiddle(plan, t.block, 's'), piece.middle)) piece.transit = &t;
                for (const auto& t : plan.trams)
                    for (int b = t.from; b <= t.to; ++b) {
                        // The run includes both ends: axis 'z', index 2, from 1 to 3 marks the 's'
                        // sides of blocks (1, 2), (2, 2) and (3, 2).
                        const BlockRef block = t.axis == 'z' ? BlockRef{b, t.index} : BlockRef{t.index, b};
                        piece.tram = piece.tram ||
                                     Same(Layout::SideMiddle(plan, block, t.axis == 'z' ? 's' : 'w'), piece.middle);
                    }
            }
            pieces_.push_back(piece);
        }
}

// The pointer refers to an element of pieces_, or is null when no middle matches.
const RoadPiece* Streets::PieceAt(Vec3f at) const {
    const auto found =
        std::find_if(pieces_.begin(), pieces_.end(), [&](const RoadPiece& p) { return Same(p.middle, at); });
    return found == pieces_.end() ? nullptr : &*found;
}

// Flags are indexed like junctions_, but the result is empty when no piece is open, so check that
// before indexing.
std::vector<bool> Streets::Reached() const {
    std::vector<bool> reached(junctions_.size(), false);
    std::multimap<int, int> links;
    for (const auto& p : pieces_) {
        if (p.closed) continue;
        links.emplace(p.from, p.to);
        links.emplace(p.to, p.from);
    }
    if (links.empty()) return {};
    // Starts at the lowest-numbered junction with an open piece; separate networks stay false.
    std::vector<int> todo = {links.begin()->first};
    reached[static_cast<size_t>(todo.back())] = true;
    while (!todo.empty()) {
        const int at = todo.back();
        todo.pop_back();
        const auto [first, last] = links.equal_range(at);
        for (auto link = first; link != last; ++link)
            if (!reached[static_cast<size_t>(link->second)]) {
                // Marking before queuing keeps a junction from entering twice, so loops in the
                // roads still end.
                reached[static_cast<size_t>(link->second)] = true;
                todo.push_back(link->second);
            }
    }
    return reached;
}

}  // namespace cities
