/*
 * Lays out the ground of a plan as rectangles, has the navigation builder join them into a graph
 * and tests that graph against the places people must reach. Make runs the whole path: Areas gives
 * the rectangles, NavBuilder turns them into bytes, and Check reads those bytes back before they
 * are returned. Failures found here go through Fail and leave as a PlanError.
 */
#include "Walks.h"

#include <algorithm>

#include <fmt/format.h>

#include "Layout.h"
#include "PlanReader.h"
#include "Streets.h"
#include "engine/nav/NavGraph.h"

namespace cities {
namespace {

constexpr float PavementMiddle = 6.5f;  // from the road's middle: road half 5, then half the 3 m pavement
constexpr float PavementHalf = 1.5f;
constexpr float RoadHalf = 5;
// 5 + 3 = 8 m, the outer edge of the pavements, so a crossing square also covers the corners where
// they meet.
constexpr float CrossingHalf = RoadHalf + 2 * PavementHalf;

mw::Vec3 V(Vec3f v) { return {v.x, v.y, v.z}; }

void Pavements(const RoadPiece& piece, std::vector<mw::WalkArea>& out) {
    const float yaw = piece.kind == RoadPiece::Kind::Diagonal ? piece.yaw : piece.alongX ? 90.f : 0.f;
    const float radians = glm::radians(yaw);
    const mw::Vec3 side{std::cos(radians), 0, -std::sin(radians)};  // the road's right, seen along it
    const mw::Vec3 middle = V(piece.middle);
    const float half = piece.length / 2;
    // A closed street is one strip 16 m wide, roadway included, instead of two strips of 3 m.
    if (piece.closed) {
        out.push_back({middle, CrossingHalf, half, yaw});
        return;
    }
    out.push_back({middle + side * PavementMiddle, PavementHalf, half, yaw});
    out.push_back({middle - side * PavementMiddle, PavementHalf, half, yaw});
}

struct Target {
    int line;
    std::string name;
    mw::Vec3 at;
};

// The order matters: Check walks from the first target and names it when another cannot be
// reached.
std::vector<Target> Targets(const Plan& plan) {
    std::vector<Target> out;
    for (const auto& d : plan.districts) {
        for (const auto& b : d.buildings)
            out.push_back({b.line, fmt::format("building {}", b.uid), V(Layout::Entrance(plan, b.block, b.lot))});
        for (const auto& e : d.elements) {
            if (e.supply) continue;
            const auto place =
                e.lot ? Layout::LotSlot(plan, e.block, e.lot, e.slot) : Layout::RingSlot(plan, e.block, e.slot);
            if (place) out.push_back({e.line, fmt::format("street element {}", e.uid), V(place->position)});
        }
    }
    return out;
}

[[noreturn]] void Fail(const Plan& plan, int line, std::string_view object, std::string_view rule) {
    throw PlanError(fmt::format("City_{} ({}:{}): {}: {}", plan.city, plan.file, line, object, rule));
}

}  // namespace

std::vector<mw::WalkArea> Walks::Areas(const Plan& plan) {
    std::vector<mw::WalkArea> out;
    const Streets streets(plan);
    for (const auto& piece : streets.pieces()) Pavements(piece, out);
    for (const auto& junction : streets.junctions()) out.push_back({V(junction), CrossingHalf, CrossingHalf, 0});
    // From 5 to 55 m off the block's corner both ways, so the square starts at RoadHalf.
    for (const auto& plaza : plan.plazas)
        out.push_back({V(Layout::BlockCorner(plan, plaza.block)) + mw::Vec3{30, 0, 30}, 25, 25, 0});
    for (const auto& d : plan.districts)
        for (const auto& park : d.parks)
            out.push_back({V(Layout::Lot(plan, park.block, park.lot).position), LotSize / 2, LotSize / 2, 0});
    return out;
}

mw::Bytes Walks::Make(const Plan& plan) {
    const auto areas = Areas(plan);
    if (areas.empty()) Fail(plan, 0, "the plan", "people have streets to walk on");
    mw::Bytes graph;
    try {
        graph = mw::NavBuilder::Build(areas);
    } catch (const std::runtime_error& e) {
        Fail(plan, 0, "the walk graph", e.what());
    }
    Check(plan, graph);
    return graph;
}

void Walks::Check(const Plan& plan, const mw::Bytes& bytes) {
    const mw::NavGraph graph(bytes);
    const auto targets = Targets(plan);
    // Without targets there is no node to start from, and the search for islands is skipped too.
    if (targets.empty()) return;
    const int first = graph.NodeAt(targets.front().at);
    const auto reached = graph.Reachable(first);
    for (const auto& t : targets) {
        const auto nearest = graph.Nearest(t.at);
        // Distance comes first, because NodeAt alone does not tell how far away the target stands.
        if (!nearest || glm::length(*nearest - t.at) > Reach) Fail(plan, t.line, t.name, "it stands on the walk graph");
        if (!reached[static_cast<size_t>(graph.NodeAt(t.at))])
            Fail(plan, t.line, t.name, fmt::format("people walk to it from {}", targets.front().name));
    }
    // Catches pieces of ground that hold no target and so passed the loop unnoticed.
    const auto islands = std::count(reached.begin(), reached.end(), false);
    if (islands > 0) Fail(plan, 0, "the walk graph", fmt::format("it is one piece ({} nodes are cut off)", islands));
}

}  // namespace cities
