#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GlHandle.h"

namespace mw {

class Mesh;

/// The corners of every small model from a file, one after the other in one float texture, so that copies of many
/// different meshes draw in one call: each instance names its mesh's first corner and count, and the vertex shader
/// reads its corners from the texture by their number in the call. A call draws as many corners as its largest mesh
/// may have, so meshes go into calls by size (`Size`), and the extra corners of a smaller one fall away unseen.
/// Figures of every kind and the hats on them so cost per instance, not per kind. Model files are loaded once and kept,
/// so a mesh keeps its place for good; the pool knows it by its number, never by an address that could be reused.
class MeshPool {
public:
    /// Texels a row; each corner takes three (place, normal, colour).
    static constexpr int kWidth = 1024;
    static constexpr int kSmallest = 64;
    static constexpr int kLargest = 2048;

    /// Where a mesh's corners are: the first and how many.
    struct Slot {
        int first = 0;
        int count = 0;
    };

    /// Whether copies of the mesh draw from the pool: a model file's mesh of at most kLargest corners.
    static bool Holds(const Mesh& mesh);
    /// The corners a call draws for the mesh: its count rounded up to a power of two, kSmallest at least.
    static int Size(const Mesh& mesh);

    /// The mesh's place, added at the end of the pool the first time it is asked for.
    Slot Place(const Mesh& mesh);
    /// Binds the texture to the unit, uploading what was added since the last time first.
    void Bind(int unit);

    int corners() const { return corners_; }

private:
    std::unordered_map<std::uint64_t, Slot> slots_;
    std::vector<Vec4> texels_;
    int corners_ = 0;
    GlTexture texture_;
    int uploadedRows_ = 0;
    bool dirty_ = false;
};

}  // namespace mw
