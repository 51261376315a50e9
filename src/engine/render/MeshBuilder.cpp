/*
 * Collects triangles into a vertex list and an index list and hands both to a new Mesh. Every
 * shape comes down to Triangle, which works out the normal and appends three fresh corners, so
 * faces share no vertices. The shape methods return the builder, so calls chain and their faces
 * add up until Build moves the lists out.
 */
#include "engine/render/MeshBuilder.h"

#include <cmath>
#include <tuple>

namespace mw {

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, const Color& color) {
    const Vec3 cross = glm::cross(b - a, c - a);
    // Corners in a line or on one point give a zero cross product, which cannot be normalized, so
    // such a triangle takes kUp.
    const Vec3 normal = glm::length(cross) > 0 ? glm::normalize(cross) : kUp;
    const auto packed = Vertex::Pack(color);
    // Read before the corners go in: with 6 vertices present, the new indices are 6, 7 and 8.
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const Vec3& corner : {a, b, c}) vertices_.push_back({corner, normal, packed});
    for (std::uint32_t i = 0; i < 3; ++i) indices_.push_back(first + i);
    return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Color& color) {
    // The halves share the diagonal from a to c and keep the winding. If the corners are not in
    // one plane, each half gets its own normal.
    return Triangle(a, b, c, color).Triangle(a, c, d, color);
}

MeshBuilder& MeshBuilder::Box(Vec3 min, Vec3 max, const Color& sides, const Color& top) {
    // Each argument picks min or max on its axis: at(1, 0, 1) is (max.x, min.y, max.z).
    const auto at = [&](int x, int y, int z) { return Vec3(x ? max.x : min.x, y ? max.y : min.y, z ? max.z : min.z); };
    Quad(at(0, 1, 0), at(1, 1, 0), at(1, 0, 0), at(0, 0, 0), sides);  // facing -z
    Quad(at(1, 1, 1), at(0, 1, 1), at(0, 0, 1), at(1, 0, 1), sides);  // +z
    Quad(at(0, 1, 1), at(0, 1, 0), at(0, 0, 0), at(0, 0, 1), sides);  // -x
    Quad(at(1, 1, 0), at(1, 1, 1), at(1, 0, 1), at(1, 0, 0), sides);  // +x
    Quad(at(0, 1, 1), at(1, 1, 1), at(1, 1, 0), at(0, 1, 0), top);    // +y
    Quad(at(0, 0, 0), at(1, 0, 0), at(1, 0, 1), at(0, 0, 1), top);    // -y
    return *this;
}

MeshBuilder& MeshBuilder::Icosphere(Vec3 center, Vec3 radius, const Color& color) {
    const float t = (1 + std::sqrt(5.0f)) / 2;
    const Vec3 corners[12] = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                              {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    const int faces[20][3] = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                              {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                              {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    // Normalizing puts the point on the unit sphere; the radius then scales each axis by itself,
    // so unequal parts give an ellipsoid.
    const auto place = [&](Vec3 p) { return center + glm::normalize(p) * radius; };
    for (const auto& face : faces) {
        const Vec3 a = corners[face[0]], b = corners[face[1]], c = corners[face[2]];
        const Vec3 ab = (a + b) * 0.5f, bc = (b + c) * 0.5f, ca = (c + a) * 0.5f;
        // Each face splits into four; the corner order keeps the fronts outside.
        for (const auto& [p, q, r] :
             {std::tuple(a, ab, ca), std::tuple(b, bc, ab), std::tuple(c, ca, bc), std::tuple(ab, bc, ca)}) {
            const Vec3 x = place(p), y = place(q), z = place(r);
            // The sum less three centres points from the centre towards the triangle's middle. A
            // normal pointing against it means the winding is inside out, so two corners swap
            // places.
            if (glm::dot(glm::cross(y - x, z - x), x + y + z - center * 3.0f) >= 0) {
                Triangle(x, y, z, color);
            } else {
                Triangle(x, z, y, color);
            }
        }
    }
    return *this;
}

std::shared_ptr<Mesh> MeshBuilder::Build() {
    auto mesh = std::make_shared<Mesh>(std::move(vertices_), std::move(indices_));
    // The builder can be used again: the next shape's indices count from 0.
    vertices_.clear();
    indices_.clear();
    return mesh;
}

}  // namespace mw
