#include "engine/render/MeshBuilder.h"

namespace mw {

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, const Color& color) {
    const Vec3 cross = glm::cross(b - a, c - a);
    const Vec3 normal = glm::length(cross) > 0 ? glm::normalize(cross) : kUp;
    const auto packed = Vertex::Pack(color);
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const Vec3& corner : {a, b, c}) vertices_.push_back({corner, normal, packed});
    for (std::uint32_t i = 0; i < 3; ++i) indices_.push_back(first + i);
    return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Color& color) {
    return Triangle(a, b, c, color).Triangle(a, c, d, color);
}

MeshBuilder& MeshBuilder::Box(Vec3 min, Vec3 max, const Color& sides, const Color& top) {
    const auto at = [&](int x, int y, int z) { return Vec3(x ? max.x : min.x, y ? max.y : min.y, z ? max.z : min.z); };
    Quad(at(0, 1, 0), at(1, 1, 0), at(1, 0, 0), at(0, 0, 0), sides);  // facing -z
    Quad(at(1, 1, 1), at(0, 1, 1), at(0, 0, 1), at(1, 0, 1), sides);  // +z
    Quad(at(0, 1, 1), at(0, 1, 0), at(0, 0, 0), at(0, 0, 1), sides);  // -x
    Quad(at(1, 1, 0), at(1, 1, 1), at(1, 0, 1), at(1, 0, 0), sides);  // +x
    Quad(at(0, 1, 1), at(1, 1, 1), at(1, 1, 0), at(0, 1, 0), top);    // +y
    Quad(at(0, 0, 0), at(1, 0, 0), at(1, 0, 1), at(0, 0, 1), top);    // -y
    return *this;
}

std::shared_ptr<Mesh> MeshBuilder::Build() {
    auto mesh = std::make_shared<Mesh>(std::move(vertices_), std::move(indices_));
    vertices_.clear();
    indices_.clear();
    return mesh;
}

}  // namespace mw
