/*
 * Finds how high a building's roof is at a point by testing the triangles of its model. PropSpot
 * picks a point in one quarter of the plan and asks HeightAt, which takes the highest hit that
 * Above reports among the faces from UpFaces. Those faces stay in a map shared between calls
 * without a lock, so calls belong on one thread.
 */
#include "Roofs.h"

#include <array>
#include <map>
#include <string>
#include <vector>

#include "BuildingMaker.h"

namespace cities {
namespace {

struct Face {
    mw::Vec3 a, b, c;
};

// The faces of a model that look up enough to stand on, made once for each model.
const std::vector<Face>& UpFaces(std::string_view operation, int style, int variant) {
    static std::map<std::string, std::vector<Face>> made;
    const std::string key = std::string(operation) + "_" + std::to_string(style) + "_" + std::to_string(variant);
    const auto found = made.find(key);
    if (found != made.end()) return found->second;
    std::vector<Face> faces;
    const mw::models::Model model = mw::models::BuildingMaker::Make(operation, style, variant);
    for (const auto& part : model.parts) {
        const auto vertices = part.mesh.vertices();
        const auto indices = part.mesh.indices();
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const auto& a = vertices[indices[i]];
            // The first corner's normal stands for the whole triangle; with unit normals, 0.5 lets
            // through slopes of up to 60 degrees.
            if (a.normal.y < 0.5f) continue;
            faces.push_back({a.position, vertices[indices[i + 1]].position, vertices[indices[i + 2]].position});
        }
    }
    // Later insertions do not move a map's entries, so the returned reference stays valid.
    return made.emplace(key, std::move(faces)).first->second;
}

// The height of the face above (x, z), when the point lies inside its outline seen from above.
std::optional<float> Above(const Face& f, float x, float z) {
    const float d = (f.b.z - f.c.z) * (f.a.x - f.c.x) + (f.c.x - f.b.x) * (f.a.z - f.c.z);
    // An upright face has no area seen from above, and the divisions below would fail.
    if (d == 0) return std::nullopt;
    const float u = ((f.b.z - f.c.z) * (x - f.c.x) + (f.c.x - f.b.x) * (z - f.c.z)) / d;
    const float v = ((f.c.z - f.a.z) * (x - f.c.x) + (f.a.x - f.c.x) * (z - f.c.z)) / d;
    const float w = 1 - u - v;
    if (u < 0 || v < 0 || w < 0) return std::nullopt;
    return u * f.a.y + v * f.b.y + w * f.c.y;
}

}  // namespace

std::optional<float> Roofs::HeightAt(std::string_view operation, int style, int variant, float x, float z) {
    std::optional<float> top;
    for (const Face& face : UpFaces(operation, style, variant))
        if (const auto y = Above(face, x, z); y && y > 0.5f && (!top || *y > *top)) top = y;
    return top;
}

Vec3f Roofs::PropSpot(const PlanBuilding& b, int style, size_t index) {
    static constexpr std::array<std::array<float, 2>, 4> quarters = {
        {{-0.25f, -0.25f}, {0.25f, 0.25f}, {0.25f, -0.25f}, {-0.25f, 0.25f}}};
    const auto& q = quarters[index % quarters.size()];
    // A plan of 8 by 12 with index 2 gives x 2 and z -3; index 4 wraps round to the first quarter.
    const float x = q[0] * b.size.x, z = q[1] * b.size.z;
    return {x, HeightAt(b.operation, style, b.variant, x, z).value_or(b.size.y), z};
}

}  // namespace cities
