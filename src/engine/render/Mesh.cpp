/*
 * Keeps a mesh's vertices and indices in memory and uploads them to OpenGL the first time it is
 * bound. The constructor checks the indices and computes the bounds.
 */
#include "engine/render/Mesh.h"

#include <atomic>
#include <stdexcept>

#include "engine/render/Gl.h"

namespace mw {

std::array<std::uint8_t, 4> Vertex::Pack(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

namespace {

// Counts up atomically from 1, so meshes made on different threads still get different ids.
std::uint64_t NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

Mesh::Mesh() : id_(NextId()) {}

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)), id_(NextId()) {
    for (const std::uint32_t index : indices_) {
        if (index >= vertices_.size()) throw std::out_of_range("mesh index past its vertices");
    }
    if (vertices_.empty()) return;
    // Starting from a real vertex keeps the origin out of the bounds when the mesh lies away from
    // it.
    bounds_ = {vertices_.front().position, vertices_.front().position};
    for (const Vertex& vertex : vertices_) {
        bounds_.min = glm::min(bounds_.min, vertex.position);
        bounds_.max = glm::max(bounds_.max, vertex.position);
    }
}

// Needs a current OpenGL context. Later calls just bind the vertex array, which remembers the
// attribute layout and the index buffer.
void Mesh::Bind() const {
    if (vertexArray_) {
        glBindVertexArray(vertexArray_.get());
        return;
    }
    vertexArray_ = GlGenerate<GlVertexArray>(glGenVertexArrays);
    vertexBuffer_ = GlGenerate<GlBuffer>(glGenBuffers);
    indexBuffer_ = GlGenerate<GlBuffer>(glGenBuffers);
    glBindVertexArray(vertexArray_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)),
                 indices_.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    // GL_TRUE maps the bytes 0 to 255 onto 0 to 1 for the shader.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), BufferOffset(offsetof(Vertex, color)));
    CheckGl("uploading a mesh");
}

}  // namespace mw
