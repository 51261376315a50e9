/*
 * Keeps one Detour mesh and one query object for the graph's whole life and answers lookups on
 * them. Each lookup first snaps its points to the nearest polygon inside a fixed search box and
 * goes on from that polygon's reference; a way is found first as a chain of polygons, then pulled
 * tight into corners. Node numbers are polygon indices within tile 0, so counting, lookup and the
 * flood fill agree on them.
 */
#include "NavGraph.h"

#include <cstring>
#include <limits>
#include <stdexcept>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace mw {
namespace {

constexpr int MaxNodes = 4096;      // the search's open list; a city's longest way crosses a few hundred nodes
constexpr int MaxPathNodes = 1024;  // polygons along one way
// Half sizes in x, y, z order: the box is 16 wide, 4 high and 16 deep round the point.
constexpr float Extents[3] = {NavGraph::SearchHalfWidth, NavGraph::SearchHalfHeight, NavGraph::SearchHalfWidth};

// Detour's default filter passes only polygons with at least one flag bit set, so a polygon whose
// flags are zero is never found.
const dtQueryFilter& Walkable() {
    static const dtQueryFilter filter;
    return filter;
}

}  // namespace

// Detour allocates these objects itself, so they must go back through its own free functions, not
// `delete`.
void NavGraph::MeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
void NavGraph::QueryDeleter::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

NavGraph::NavGraph(const Bytes& bytes) : mesh_(dtAllocNavMesh()), query_(dtAllocNavMeshQuery()) {
    if (!mesh_ || !query_) throw std::runtime_error("the walk graph ran out of memory");
    if (bytes.size() < 16 || bytes.size() > std::numeric_limits<int>::max())
        throw std::runtime_error("the walk graph is too short");
    // Detour keeps and frees the copy it is given.
    auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(bytes.size()), DT_ALLOC_PERM));
    if (!copy) throw std::runtime_error("the walk graph ran out of memory");
    std::memcpy(copy, bytes.data(), bytes.size());
    // The flag hands the copy to the mesh only when `init` succeeds. On failure it is still ours
    // to free; after success the mesh frees it, also when the query's `init` below throws.
    if (dtStatusFailed(mesh_->init(copy, static_cast<int>(bytes.size()), DT_TILE_FREE_DATA))) {
        dtFree(copy);
        throw std::runtime_error("the walk graph is unreadable");
    }
    if (dtStatusFailed(query_->init(mesh_.get(), MaxNodes))) throw std::runtime_error("the walk graph's search failed");
}

// Members die in reverse order of declaration, so the query goes before the mesh it points into.
NavGraph::~NavGraph() = default;

std::optional<Vec3> NavGraph::Nearest(Vec3 at) const {
    dtPolyRef ref = 0;
    Vec3 nearest{0};
    // An empty search box is no failure to Detour: it reports success with a zero reference, so
    // both are tested.
    if (dtStatusFailed(query_->findNearestPoly(&at.x, Extents, &Walkable(), &ref, &nearest.x)) || !ref)
        return std::nullopt;
    return nearest;
}

// The search writes to the query's node pool although the method is const, so one graph must not
// be searched from two threads at once.
std::optional<std::vector<Vec3>> NavGraph::FindPath(Vec3 from, Vec3 to) const {
    dtPolyRef start = 0, end = 0;
    Vec3 a{0}, b{0};
    query_->findNearestPoly(&from.x, Extents, &Walkable(), &start, &a.x);
    query_->findNearestPoly(&to.x, Extents, &Walkable(), &end, &b.x);
    if (!start || !end) return std::nullopt;

    std::vector<dtPolyRef> polys(MaxPathNodes);
    int count = 0;
    // A way cut off at `MaxPathNodes` does not end on the goal's polygon either, so the test below
    // refuses it too.
    const dtStatus status = query_->findPath(start, end, &a.x, &b.x, &Walkable(), polys.data(), &count, MaxPathNodes);
    // A partial answer ends on the node nearest the goal, somewhere else: no way joins the two.
    if (dtStatusFailed(status) || count == 0 || polys[static_cast<size_t>(count) - 1] != end) return std::nullopt;

    std::vector<Vec3> corners(MaxPathNodes);
    int cornerCount = 0;
    // The corners start at `a` and end at `b`, the snapped points, which may differ from `from`
    // and `to`.
    if (dtStatusFailed(query_->findStraightPath(&a.x, &b.x, polys.data(), count, &corners[0].x, nullptr, nullptr,
                                                &cornerCount, MaxPathNodes)))
        return std::nullopt;
    corners.resize(static_cast<size_t>(cornerCount));
    return corners;
}

int NavGraph::NodeAt(Vec3 at) const {
    dtPolyRef ref = 0;
    Vec3 nearest{0};
    query_->findNearestPoly(&at.x, Extents, &Walkable(), &ref, &nearest.x);
    if (!ref) return -1;
    unsigned int salt = 0, tile = 0, poly = 0;
    mesh_->decodePolyId(ref, salt, tile, poly);
    return static_cast<int>(poly);
}

int NavGraph::NodeCount() const {
    // Detour's non-const `getTile` is private and would be picked for a non-const mesh, hence the
    // cast.
    const dtMeshTile* tile = static_cast<const dtNavMesh&>(*mesh_).getTile(0);
    return tile && tile->header ? tile->header->polyCount : 0;
}

std::vector<bool> NavGraph::Reachable(int start) const {
    std::vector<bool> seen(static_cast<size_t>(NodeCount()), false);
    // This also takes the -1 that `NodeAt` gives for no node: nothing is reached.
    if (start < 0 || start >= NodeCount()) return seen;
    const dtMeshTile* tile = static_cast<const dtNavMesh&>(*mesh_).getTile(0);
    std::vector<int> open{start};
    seen[static_cast<size_t>(start)] = true;
    while (!open.empty()) {
        const int i = open.back();
        open.pop_back();
        const dtPoly& poly = tile->polys[i];
        for (unsigned int link = poly.firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
            unsigned int salt = 0, t = 0, next = 0;
            mesh_->decodePolyId(tile->links[link].ref, salt, t, next);
            // Nodes are marked when pushed, not when popped, so each enters the list at most once
            // and rings of polygons end.
            if (next < seen.size() && !seen[next]) {
                seen[next] = true;
                open.push_back(static_cast<int>(next));
            }
        }
    }
    return seen;
}

}  // namespace mw
