/*
 * Unrolls meshes through their indices into a list of texels on the CPU and copies that list to a
 * texture. Place appends and marks the list dirty, and Bind uploads it, so a mesh must be placed
 * before the Bind of the draw that uses it.
 */
#include "engine/render/MeshPool.h"

#include <bit>

#include "engine/render/Gl.h"
#include "engine/render/Mesh.h"

namespace mw {

bool MeshPool::Holds(const Mesh& mesh) { return mesh.fromFile() && !mesh.empty() && mesh.indexCount() <= kLargest; }

int MeshPool::Size(const Mesh& mesh) {
    // 10 corners give 64, 100 give 128, and 128 stays 128. As kLargest is a power of two, a mesh
    // that Holds accepts never goes past it.
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max<int>(mesh.indexCount(), kSmallest))));
}

MeshPool::Slot MeshPool::Place(const Mesh& mesh) {
    if (const auto found = slots_.find(mesh.id()); found != slots_.end()) return found->second;
    const Slot slot{corners_, mesh.indexCount()};
    // With 400 corners in all, 1200 texels are needed and the list grows to two rows, 2048 texels,
    // the rest zero.
    corners_ += slot.count;
    // Whole rows, so that an upload never reads past the corners.
    texels_.resize((static_cast<std::size_t>(corners_) * 3 + kWidth - 1) / kWidth * kWidth, Vec4(0));
    const auto vertices = mesh.vertices();
    // Fetched after the resize, which may move the storage. A slot counts corners, hence the
    // factor of three.
    Vec4* texel = texels_.data() + static_cast<std::size_t>(slot.first) * 3;
    for (const std::uint32_t index : mesh.indices()) {
        const Vertex& corner = vertices[index];
        *texel++ = Vec4(corner.position, 1);
        *texel++ = Vec4(corner.normal, 0);
        *texel++ = Vec4(corner.color[0], corner.color[1], corner.color[2], corner.color[3]) / 255.0f;
    }
    slots_.emplace(mesh.id(), slot);
    dirty_ = true;
    return slot;
}

void MeshPool::Bind(int unit) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    if (!texture_) {
        texture_ = GlGenerate<GlTexture>(glGenTextures);
        glBindTexture(GL_TEXTURE_2D, texture_.get());
        // The default filter needs mipmaps, which this texture lacks, and blending neighbouring
        // texels would mix positions with normals.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, texture_.get());
    if (!dirty_) return;
    dirty_ = false;
    const int rows = static_cast<int>(texels_.size() / kWidth);
    // New storage is needed only when the row count changes; smaller additions fit in the spare
    // end of the last row.
    if (rows != uploadedRows_) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kWidth, rows, 0, GL_RGBA, GL_FLOAT, texels_.data());
        uploadedRows_ = rows;
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kWidth, rows, GL_RGBA, GL_FLOAT, texels_.data());
    }
    CheckGl("uploading the mesh pool");
}

}  // namespace mw
