#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/GlHandle.h"

namespace mw {

/// One corner of a triangle. Low-poly shading is flat, so each face has corners of its own and a colour per corner.
struct Vertex {
    Vec3 position;
    Vec3 normal;
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};

    static std::array<std::uint8_t, 4> Pack(const Color& color);
};

/// Triangles in model space with their bounds. The vertex data stays on the CPU; the GPU copy is made at the first
/// draw, in whatever context is current then, and freed with the mesh.
class Mesh {
public:
    Mesh();
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    std::span<const Vertex> vertices() const { return vertices_; }
    std::span<const std::uint32_t> indices() const { return indices_; }
    const Bounds& bounds() const { return bounds_; }
    bool empty() const { return indices_.empty(); }

    /// Binds the vertex array, uploading it first if need be. Attributes 0, 1 and 2 are position, normal and colour.
    void Bind() const;
    GLsizei indexCount() const { return static_cast<GLsizei>(indices_.size()); }

    /// A number no other mesh of the program has, not even one made later at the same address.
    std::uint64_t id() const { return id_; }
    /// Read from a model file, which is loaded once and kept: a small one may draw from the renderer's pool.
    bool fromFile() const { return fromFile_; }
    void SetFromFile() { fromFile_ = true; }

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Bounds bounds_{};
    std::uint64_t id_;
    bool fromFile_ = false;
    mutable GlVertexArray vertexArray_;
    mutable GlBuffer vertexBuffer_;
    mutable GlBuffer indexBuffer_;
};

}  // namespace mw
