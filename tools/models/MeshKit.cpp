/*
 * Turns simple shapes into one growing list of flat-shaded vertices and triangle indices. The
 * shape methods work out corners and a rough outward direction in local space, then all end in the
 * Polygon overload that takes a colour per corner. That overload applies the current transform,
 * finds the normal and settles the winding. The transform is shared state: With changes it while a
 * callback runs, so where a shape lands depends on the calls around it. Append bypasses Polygon
 * and copies faces that another kit has already finished.
 */
#include "MeshKit.h"

#include <array>
#include <cmath>
#include <map>

#include "Random.h"

namespace mw::models {
namespace {

constexpr float kPi = 3.14159265358979f;

Vec3 Centroid(std::span<const Vec3> points) {
    Vec3 sum(0);
    for (const Vec3& p : points) sum += p;
    return sum / static_cast<float>(points.size());
}

}  // namespace

// The face is cut as a fan from corner 0, which covers it properly only when the outline is
// convex. Fewer than three corners, or a colour count that differs from the corner count, adds
// nothing and reports nothing.
void MeshKit::Polygon(std::span<const Vec3> corners, Vec3 outward, std::span<const Color> colors) {
    if (corners.size() < 3 || colors.size() != corners.size()) return;
    std::vector<Vec3> placed;
    placed.reserve(corners.size());
    for (const Vec3& c : corners) placed.push_back(Vec3(transform_ * Vec4(c, 1)));
    // The inverse transpose keeps `outward` on the right side of the face under uneven scaling or
    // mirroring. Only its sign against the normal is used, so its length does not matter, but the
    // transform must be invertible.
    const Vec3 facing = glm::mat3(glm::transpose(glm::inverse(glm::mat3(transform_)))) * outward;

    Vec3 normal(0);
    // Leading corners may lie on one line, so the search goes on until a fan triangle has area.
    // For (0,0,0), (1,0,0), (2,0,0), (2,0,2) the first cross product is zero and the second is
    // (0,-4,0).
    for (std::size_t i = 1; i + 1 < placed.size() && glm::length(normal) < 1e-9f; ++i)
        normal = glm::cross(placed[i] - placed[0], placed[i + 1] - placed[0]);
    if (glm::length(normal) < 1e-9f) return;  // degenerate: nothing to see
    normal = glm::normalize(normal);
    const bool flip = glm::dot(normal, facing) < 0;
    if (flip) normal = -normal;

    // Taken before the vertices are added, so that the indices below point at this face's own
    // corners. Faces share no vertices, since each needs its own normal.
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (std::size_t i = 0; i < placed.size(); ++i) vertices_.push_back({placed[i], normal, colors[i]});
    // A face of n corners gives n - 2 triangles: a quad becomes 0 1 2 and 0 2 3, or 0 2 1 and 0 3
    // 2 when flipped.
    for (std::uint32_t i = 1; i + 1 < placed.size(); ++i) {
        // The engine's fronts have cross(b - a, c - a) along the normal.
        if (flip) {
            indices_.insert(indices_.end(), {first, first + i + 1, first + i});
        } else {
            indices_.insert(indices_.end(), {first, first + i, first + i + 1});
        }
    }
}

void MeshKit::Polygon(std::span<const Vec3> corners, Vec3 outward, const Color& color) {
    const std::vector<Color> colors(corners.size(), color);
    Polygon(corners, outward, colors);
}

void MeshKit::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward, const Color& color) {
    const std::array corners{a, b, c, d};
    Polygon(corners, outward, color);
}

void MeshKit::Triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 outward, const Color& color) {
    const std::array corners{a, b, c};
    Polygon(corners, outward, color);
}

// The outward directions are fixed, so `min` must not exceed `max` on any axis, or walls would
// face into the box.
void MeshKit::Box(Vec3 min, Vec3 max, const Color& sides, const Color& top) {
    const auto at = [&](int x, int y, int z) { return Vec3(x ? max.x : min.x, y ? max.y : min.y, z ? max.z : min.z); };
    Quad(at(0, 0, 0), at(1, 0, 0), at(1, 1, 0), at(0, 1, 0), Vec3(0, 0, -1), sides);
    Quad(at(0, 0, 1), at(1, 0, 1), at(1, 1, 1), at(0, 1, 1), Vec3(0, 0, 1), sides);
    Quad(at(0, 0, 0), at(0, 0, 1), at(0, 1, 1), at(0, 1, 0), Vec3(-1, 0, 0), sides);
    Quad(at(1, 0, 0), at(1, 0, 1), at(1, 1, 1), at(1, 1, 0), Vec3(1, 0, 0), sides);
    Quad(at(0, 1, 0), at(1, 1, 0), at(1, 1, 1), at(0, 1, 1), Vec3(0, 1, 0), top);
}

void MeshKit::Prism(std::span<const Vec2> outline, float bottom, float top, const Color& sides, const Color& cap) {
    if (outline.size() < 3) return;
    // The average of the corners lies inside a convex outline, so the line from it to an edge's
    // midpoint points outwards. The outline may therefore run either way round.
    Vec2 middle(0);
    for (const Vec2& p : outline) middle += p;
    middle /= static_cast<float>(outline.size());
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2& a = outline[i];
        const Vec2& b = outline[(i + 1) % outline.size()];
        const Vec2 out = (a + b) * 0.5f - middle;
        Quad(Vec3(a.x, bottom, a.y), Vec3(b.x, bottom, b.y), Vec3(b.x, top, b.y), Vec3(a.x, top, a.y),
             Vec3(out.x, 0, out.y), sides);
    }
    std::vector<Vec3> lid;
    for (const Vec2& p : outline) lid.push_back(Vec3(p.x, top, p.y));
    Polygon(lid, kUp, cap);
}

void MeshKit::Cylinder(Vec3 base, float radius, float height, int sides, const Color& side, const Color& cap,
                       float topRadius) {
    if (topRadius < 0) topRadius = radius;
    const Vec3 top = base + Vec3(0, height, 0);
    std::vector<Vec3> lid;
    for (int i = 0; i < sides; ++i) {
        const float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(sides);
        const Vec3 d0(std::cos(a0), 0, std::sin(a0)), d1(std::cos(a1), 0, std::sin(a1));
        // Leans the outward direction to suit the taper. With radius 0.22, top radius 0.3 and
        // height 0.5 its y part is -0.08, so the flared side faces slightly down.
        const Vec3 out = glm::normalize(d0 + d1) * height + Vec3(0, radius - topRadius, 0);
        // A top this narrow is treated as a point: the sides become triangles and the lid stays
        // empty, which avoids slivers.
        if (topRadius > 0.001f) {
            Quad(base + d0 * radius, base + d1 * radius, top + d1 * topRadius, top + d0 * topRadius, out, side);
            lid.push_back(top + d0 * topRadius);
        } else {
            Triangle(base + d0 * radius, base + d1 * radius, top, out, side);
        }
    }
    if (!lid.empty()) Polygon(lid, kUp, cap);
}

// Only the sides are built, so both ends stay open. Points that nearly coincide give no direction
// to build around, and add nothing.
void MeshKit::Rod(Vec3 from, Vec3 to, float radius, int sides, const Color& color) {
    const Vec3 axis = to - from;
    const float length = glm::length(axis);
    if (length < 1e-6f) return;
    const Vec3 dir = axis / length;
    // The cross product below vanishes when the helper is parallel to the rod, so a near-vertical
    // rod uses the x axis instead of up.
    const Vec3 helper = std::abs(dir.y) < 0.9f ? kUp : Vec3(1, 0, 0);
    const Vec3 u = glm::normalize(glm::cross(dir, helper)), v = glm::cross(dir, u);
    for (int i = 0; i < sides; ++i) {
        const float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(sides);
        const Vec3 d0 = (u * std::cos(a0) + v * std::sin(a0)) * radius;
        const Vec3 d1 = (u * std::cos(a1) + v * std::sin(a1)) * radius;
        Quad(from + d0, from + d1, to + d1, to + d0, d0 + d1, color);
    }
}

void MeshKit::Icosphere(Vec3 center, Vec3 radius, const Color& color, float lump, std::uint64_t seed, bool fine) {
    const float t = (1 + std::sqrt(5.0f)) / 2;
    std::vector<Vec3> points = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    const int faces[20][3] = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                              {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                              {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    for (Vec3& p : points) p = glm::normalize(p);
    // Remembers the midpoint of each edge under its ordered pair of corners, so both faces beside
    // an edge get the same point. Separate copies would be pushed by different amounts in the lump
    // step and open a crack.
    std::map<std::pair<int, int>, int> middles;
    const auto middle = [&](int a, int b) {
        const auto key = std::minmax(a, b);
        const auto found = middles.find(key);
        if (found != middles.end()) return found->second;
        points.push_back(glm::normalize(points[static_cast<std::size_t>(a)] + points[static_cast<std::size_t>(b)]));
        return middles[key] = static_cast<int>(points.size()) - 1;
    };
    std::vector<std::array<int, 3>> triangles;
    for (const auto& f : faces) {
        if (!fine) {
            triangles.push_back({f[0], f[1], f[2]});
            continue;
        }
        const int ab = middle(f[0], f[1]), bc = middle(f[1], f[2]), ca = middle(f[2], f[0]);
        triangles.push_back({f[0], ab, ca});
        triangles.push_back({f[1], bc, ab});
        triangles.push_back({f[2], ca, bc});
        triangles.push_back({ab, bc, ca});
    }
    std::vector<Vec3> placed;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The point's index is part of the random input, so corners move separately. There are at
        // most 42 points, fewer than 131, so neighbouring seeds draw on separate ranges: 0 to 41
        // for seed 0, 131 to 172 for seed 1.
        const float push = lump > 0 ? 1 + lump * (2 * Random::Unit(seed * 131 + i) - 1) : 1;
        placed.push_back(center + points[i] * radius * push);
    }
    for (const auto& f : triangles) {
        const std::array corners{placed[static_cast<std::size_t>(f[0])], placed[static_cast<std::size_t>(f[1])],
                                 placed[static_cast<std::size_t>(f[2])]};
        Polygon(corners, Centroid(corners) - center, color);
    }
}

void MeshKit::Torus(Vec3 center, float radius, float tube, int segments, int sides, const Color& color,
                    const Color& glaze, float glazeAbove) {
    const auto at = [&](int i, int j) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        const float b = 2 * kPi * static_cast<float>(j) / static_cast<float>(sides);
        const Vec3 ring(std::cos(a), 0, std::sin(a));
        return center + ring * (radius + tube * std::cos(b)) + Vec3(0, tube * std::sin(b), 0);
    };
    for (int i = 0; i < segments; ++i) {
        const float a = 2 * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
        // The centre of the tube halfway along this segment. Directions are measured from here and
        // not from the torus's centre, otherwise the faces around the hole would point the wrong
        // way.
        const Vec3 ring = center + Vec3(std::cos(a), 0, std::sin(a)) * radius;
        for (int j = 0; j < sides; ++j) {
            const std::array corners{at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)};
            const float b = 2 * kPi * (static_cast<float>(j) + 0.5f) / static_cast<float>(sides);
            // With 8 sides the face centres have sines of about 0.38 or 0.92 in size, so a limit
            // of 0.5 glazes two faces at the top and two at the bottom. The default of 2 is beyond
            // any sine and glazes none.
            Polygon(corners, Centroid(corners) - ring, std::abs(std::sin(b)) > glazeAbove ? glaze : color);
        }
    }
}

void MeshKit::Loft(Vec2 min, Vec2 max, std::span<const Vec2> profile, const Color& color) {
    const auto ring = [&](Vec2 step) {
        const float o = step.x, y = step.y;
        return std::array{Vec3(min.x - o, y, min.y - o), Vec3(max.x + o, y, min.y - o), Vec3(max.x + o, y, max.y + o),
                          Vec3(min.x - o, y, max.y + o)};
    };
    // In the order of the ring's sides: side 0 joins corners 0 and 1 along the low z edge, and so
    // on round.
    const std::array outs{Vec3(0, 0, -1), Vec3(1, 0, 0), Vec3(0, 0, 1), Vec3(-1, 0, 0)};
    // The profile has to be listed from the bottom up, since reversing it negates both rise and
    // spread and turns the faces inside out. Fewer than two steps add nothing.
    for (std::size_t s = 1; s < profile.size(); ++s) {
        const auto lower = ring(profile[s - 1]), upper = ring(profile[s]);
        const float rise = profile[s].y - profile[s - 1].y, spread = profile[s].x - profile[s - 1].x;
        for (std::size_t side = 0; side < 4; ++side) {
            const std::size_t next = (side + 1) % 4;
            // A step that widens faces down, one that narrows faces up, a vertical one faces out.
            const Vec3 out = outs[side] * rise + Vec3(0, -spread, 0);
            // Going from offset 0 at height 3 to offset 0.2 at height 3.3 gives side 0 the
            // direction (0, -0.2, -0.3), outwards and down.
            Quad(lower[side], lower[next], upper[next], upper[side], out, color);
        }
    }
}

void MeshKit::With(const Mat4& transform, const std::function<void()>& shapes) {
    const Mat4 saved = transform_;
    // The new transform goes on the right, so it acts on the corners first and the enclosing ones
    // follow. Nested calls thus work in the space of the call around them.
    transform_ = transform_ * transform;
    shapes();
    transform_ = saved;
}

void MeshKit::Append(const MeshKit& other, const Mat4& transform) {
    const Mat4 full = transform_ * transform;
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(full)));
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    // The other kit's vertices already include its own transforms. Normals are scaled back to
    // length 1, as the matrix can stretch them.
    for (const KitVertex& v : other.vertices_)
        vertices_.push_back({Vec3(full * Vec4(v.position, 1)), glm::normalize(normals * v.normal), v.color});
    // Indices shift by the vertices already here: after 24 of them, index 0 becomes 24. Their
    // order is kept, so winding still matches the normals only if the transform does not mirror.
    for (const std::uint32_t i : other.indices_) indices_.push_back(first + i);
}

}  // namespace mw::models
