#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace mw::models {

/// One corner of a flat-shaded face, in game space (left-handed, y up, +z the front).
struct KitVertex {
    Vec3 position;
    Vec3 normal;
    Color color;
};

/// Builds low-poly meshes from faces that each carry one normal and a colour per corner. Every face is oriented
/// from the outward direction it is given, so shapes never depend on the order of their corners. Shapes are placed
/// through a stack of transforms, which lets a window or a shop front be written once in the plane of a wall.
class MeshKit {
public:
    /// A convex polygon facing `outward`, one colour.
    void Polygon(std::span<const Vec3> corners, Vec3 outward, const Color& color);
    /// A convex polygon with a colour per corner, for gradients such as window panes.
    void Polygon(std::span<const Vec3> corners, Vec3 outward, std::span<const Color> colors);
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward, const Color& color);
    void Triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 outward, const Color& color);

    /// An axis-aligned box with no floor, which is never seen.
    void Box(Vec3 min, Vec3 max, const Color& sides, const Color& top);
    void Box(Vec3 min, Vec3 max, const Color& color) { Box(min, max, color, color); }
    /// A prism standing on a convex outline in the x-z plane, from `bottom` to `top`.
    void Prism(std::span<const Vec2> outline, float bottom, float top, const Color& sides, const Color& cap);
    /// A cylinder or cone along y with `sides` flat facets; `topRadius` below 0 keeps the radius.
    void Cylinder(Vec3 base, float radius, float height, int sides, const Color& side, const Color& cap,
                  float topRadius = -1);
    /// A cylinder between two points, for poles, rails and spokes.
    void Rod(Vec3 from, Vec3 to, float radius, int sides, const Color& color);
    /// A ball of 80 faces (20 when not `fine`); `lump` above 0 pushes each corner in or out by up to that share,
    /// from `seed`.
    void Icosphere(Vec3 center, Vec3 radius, const Color& color, float lump = 0, std::uint64_t seed = 0,
                   bool fine = true);
    /// A ring around y; faces whose tube angle has a sine beyond `glazeAbove` (top and bottom) take `glaze`.
    void Torus(Vec3 center, float radius, float tube, int segments, int sides, const Color& color, const Color& glaze,
               float glazeAbove = 2);
    /// A band around a rectangle at the given outward offsets and heights, as cornices and plinths are made:
    /// each step of `profile` (offset, height) joins the previous one with a mitred ring.
    void Loft(Vec2 min, Vec2 max, std::span<const Vec2> profile, const Color& color);

    /// Runs `shapes` with `transform` applied to everything they add.
    void With(const Mat4& transform, const std::function<void()>& shapes);
    /// Adds another kit's faces through a transform.
    void Append(const MeshKit& other, const Mat4& transform = Mat4(1));

    std::span<const KitVertex> vertices() const { return vertices_; }
    std::span<const std::uint32_t> indices() const { return indices_; }
    std::size_t triangleCount() const { return indices_.size() / 3; }
    bool empty() const { return indices_.empty(); }

private:
    Mat4 transform_{1};
    std::vector<KitVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace mw::models
