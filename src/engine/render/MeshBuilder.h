#pragma once

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace mw {

/// Puts together flat-shaded meshes from faces, for shapes made in code (quads, boxes) and for tests.
class MeshBuilder {
public:
    /// A triangle with its normal from the winding: clockwise seen from the front, as space is left-handed.
    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c, const Color& color);
    /// A quad of corners in clockwise order seen from the front.
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Color& color);
    /// An axis-aligned box from `min` to `max`; `sides` colours the four walls and `top` the top and bottom.
    MeshBuilder& Box(Vec3 min, Vec3 max, const Color& sides, const Color& top);
    MeshBuilder& Box(Vec3 min, Vec3 max, const Color& color) { return Box(min, max, color, color); }
    /// A low-poly ball of 80 faces, each flat, as trees and clouds are made of.
    MeshBuilder& Icosphere(Vec3 center, Vec3 radius, const Color& color);

    std::shared_ptr<Mesh> Build();

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace mw
