#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Bytes.h"
#include "engine/core/Math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace mw {

/// One city's walk graph, loaded from the bytes that `NavBuilder` wrote. It answers the nearest place on the graph
/// to a point and the way between two places, as the corners of a line of straight legs. Nodes are the graph's convex
/// polygons; the ways between them run through their shared edges.
class NavGraph {
public:
    /// Throws when the bytes are no walk graph.
    explicit NavGraph(const Bytes& bytes);
    ~NavGraph();
    NavGraph(const NavGraph&) = delete;
    NavGraph& operator=(const NavGraph&) = delete;

    /// How far round a point the nearest-node search looks, sideways and up and down.
    static constexpr float SearchHalfWidth = 8, SearchHalfHeight = 2;

    /// The point on the graph nearest `at`; none when no node lies within the search box.
    std::optional<Vec3> Nearest(Vec3 at) const;
    /// The corners of the way from `from` to `to`, both ends included; none when either end is off the graph or no
    /// way joins them.
    std::optional<std::vector<Vec3>> FindPath(Vec3 from, Vec3 to) const;
    /// The node index of the graph's node nearest `at`, -1 when none; for checks that nodes are joined.
    int NodeAt(Vec3 at) const;
    int NodeCount() const;
    /// The nodes that a walk from `start` reaches; `start` is a node index.
    std::vector<bool> Reachable(int start) const;

    dtNavMesh& mesh() const { return *mesh_; }
    dtNavMeshQuery& query() const { return *query_; }

private:
    struct MeshDeleter {
        void operator()(dtNavMesh* mesh) const;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* query) const;
    };
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh_;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
};

}  // namespace mw
