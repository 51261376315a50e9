/*
 * Builds the data of a Detour navigation mesh from flat rectangles of ground. Each area becomes
 * two triangles; Recast turns these into a height field, a compact field, regions, outlines,
 * polygons and detail, and Detour packs the result into bytes. Each stage reads what an earlier
 * one made, so their order is fixed. A failed stage throws, and the Freed wrappers then release
 * whatever was already made.
 */
#include "NavBuilder.h"

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace mw {
namespace {

constexpr float CellHeight = 0.1f;
constexpr float WalkerHeight = 2.0f;
constexpr float WalkerClimb = 0.4f;
// Counted in cells, not metres: how far a simplified outline may stray from the true one.
constexpr float EdgeError = 1.3f;
constexpr int EdgeMaxCells = 48;
// The most that Detour accepts for a polygon.
constexpr int VertsPerPoly = 6;

// Recast's objects are C-style, each with its own free function.
template <typename T, void (*Free)(T*)>
struct Freed {
    T* p;
    explicit Freed(T* made) : p(made) {
        // A constructor that throws gets no destructor call, so Free is not reached with null.
        if (!p) throw std::runtime_error("the walk graph ran out of memory");
    }
    ~Freed() { Free(p); }
    Freed(const Freed&) = delete;
    Freed& operator=(const Freed&) = delete;
    T* operator->() const { return p; }
    T& operator*() const { return *p; }
};

void Require(bool ok, const char* step) {
    if (!ok) throw std::runtime_error(std::string("the walk graph failed at ") + step);
}

// Two triangles a rectangle, wound so that Recast sees them facing up.
void AddArea(const WalkArea& a, std::vector<float>& verts, std::vector<int>& tris) {
    // Turns the same way as a walker's yaw: at 90 degrees the rectangle's own +z side points along
    // +x.
    const float radians = glm::radians(a.yaw), c = std::cos(radians), s = std::sin(radians);
    // Three floats make a vertex, so the second area starts at index 4 and its triangles are 4, 5,
    // 6 and 4, 6, 7.
    const int first = static_cast<int>(verts.size() / 3);
    constexpr float corners[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (const auto& k : corners) {
        const float x = k[0] * a.halfX, z = k[1] * a.halfZ;
        verts.insert(verts.end(), {a.middle.x + x * c + z * s, a.middle.y, a.middle.z - x * s + z * c});
    }
    tris.insert(tris.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

}  // namespace

Bytes NavBuilder::Build(const std::vector<WalkArea>& areas) {
    if (areas.empty()) throw std::runtime_error("the walk graph has no ground");
    std::vector<float> verts;
    std::vector<int> tris;
    for (const auto& area : areas) AddArea(area, verts, tris);
    const int vertCount = static_cast<int>(verts.size() / 3), triCount = static_cast<int>(tris.size() / 3);

    rcConfig cfg{};
    cfg.cs = CellSize;
    cfg.ch = CellHeight;
    cfg.walkableSlopeAngle = 45;
    // Recast wants these in cells: 2 m of height is 20 and 0.4 m of climb is 4. Height and radius
    // round up and climb rounds down, so rounding never lets a walker in where it does not fit.
    cfg.walkableHeight = static_cast<int>(std::ceil(WalkerHeight / CellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(WalkerClimb / CellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(WalkerRadius / CellSize));
    cfg.maxEdgeLen = EdgeMaxCells;
    cfg.maxSimplificationError = EdgeError;
    // Areas in cells: lone regions below 4 cells are dropped, and those below 400, a square of 20
    // by 20, are merged with a neighbour where possible.
    cfg.minRegionArea = 4;
    cfg.mergeRegionArea = 400;
    cfg.maxVertsPerPoly = VertsPerPoly;
    cfg.detailSampleDist = CellSize * 6;
    cfg.detailSampleMaxError = CellHeight;
    // Ground all at one height gives a box with no thickness, so the box has to be widened before
    // the height field is made from it.
    rcCalcBounds(verts.data(), vertCount, cfg.bmin, cfg.bmax);
    // Room above and below the ground for the walkers' height.
    cfg.bmin[1] -= 1;
    cfg.bmax[1] += WalkerHeight + 1;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext context(false);
    Freed<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    Require(rcCreateHeightfield(&context, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch),
            "the height field");
    // Every triangle is marked walkable outright; the rectangles are level, so no slope test is
    // run.
    std::vector<unsigned char> triAreas(static_cast<size_t>(triCount), RC_WALKABLE_AREA);
    Require(rcRasterizeTriangles(&context, verts.data(), vertCount, tris.data(), triAreas.data(), triCount, *solid,
                                 cfg.walkableClimb),
            "laying the ground");
    // Where one area lies too close above another, the lower one stops being walkable. This has to
    // come before the compact field, which takes over only walkable ground.
    rcFilterWalkableLowHeightSpans(&context, cfg.walkableHeight, *solid);

    Freed<rcCompactHeightfield, rcFreeCompactHeightfield> compact(rcAllocCompactHeightfield());
    Require(rcBuildCompactHeightfield(&context, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact),
            "the compact field");
    // Pulls the ground in by the walker's radius, so that a path for its centre keeps its body off
    // the edge. Overlapping areas are already one surface here, so no gap opens between them.
    Require(rcErodeWalkableArea(&context, cfg.walkableRadius, *compact), "keeping off the edges");
    // The regions are grown from these distances, so this step must come first.
    Require(rcBuildDistanceField(&context, *compact), "the distance field");
    Require(rcBuildRegions(&context, *compact, 0, cfg.minRegionArea, cfg.mergeRegionArea), "the regions");

    Freed<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    Require(rcBuildContours(&context, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours), "the outlines");
    Freed<rcPolyMesh, rcFreePolyMesh> polys(rcAllocPolyMesh());
    Require(rcBuildPolyMesh(&context, *contours, cfg.maxVertsPerPoly, *polys), "the polygons");
    // Ground narrower than twice the walker's radius is eroded away completely and ends here.
    Require(polys->npolys > 0, "the polygons: nothing is left to walk on");
    Freed<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    Require(rcBuildPolyMeshDetail(&context, *polys, *compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail),
            "the detail");
    // Detour's query filters pass only polygons that share a flag with them; one left at 0 would
    // never be found.
    for (int i = 0; i < polys->npolys; ++i)
        if (polys->areas[i] == RC_WALKABLE_AREA) polys->flags[i] = 1;

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // In metres again, unlike the cell counts in `cfg`.
    params.walkableHeight = WalkerHeight;
    params.walkableRadius = WalkerRadius;
    params.walkableClimb = WalkerClimb;
    std::memcpy(params.bmin, polys->bmin, sizeof params.bmin);
    std::memcpy(params.bmax, polys->bmax, sizeof params.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    // Detour numbers a piece's vertices with 16 bits, so a very large or ragged ground can be
    // refused here.
    Require(dtCreateNavMeshData(&params, &data, &size), "writing the graph (too many corners for one piece?)");
    // Detour allocated `data`, so it is copied out and given back with dtFree, not delete.
    Bytes bytes(data, data + size);
    dtFree(data);
    return bytes;
}

}  // namespace mw
