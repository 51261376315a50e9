/*
 * Draws the pieces that buildings are put together from: walls, openings, shop fronts, roofs and
 * the things standing on roofs, as coloured quads, boxes and lofts in a MeshKit. Openings and
 * awnings work in a wall's own frame, with x along the wall, y up and z outwards, which
 * Wall::Frame maps onto the building; blocks and roofs work in the building's frame, where a Vec2
 * holds x and z. The pitched roofs compute their edges and leave the surface to TiledSlope.
 * Variation comes from the seeds that callers pass in.
 */
#include "Architecture.h"

#include <algorithm>
#include <cmath>

#include "Palette.h"
#include "Random.h"

namespace mw::models {
namespace {

// Outwards in a wall's own frame, which is also the building's front, +z.
constexpr Vec3 kOut{0, 0, 1};

/// A quad in a wall's frame, lying `z` in front of the wall.
void Panel(MeshKit& kit, Vec2 min, Vec2 max, float z, const Color& color) {
    kit.Quad(Vec3(min.x, min.y, z), Vec3(max.x, min.y, z), Vec3(max.x, max.y, z), Vec3(min.x, max.y, z), kOut, color);
}

void Glass(MeshKit& kit, Vec2 min, Vec2 max, float z) {
    const std::array corners{Vec3(min.x, min.y, z), Vec3(max.x, min.y, z), Vec3(max.x, max.y, z),
                             Vec3(min.x, max.y, z)};
    // One colour per corner in the same order: the low pair first, then the high pair, which
    // shades the pane from bottom to top.
    const std::array colors{Palette::kGlassLow, Palette::kGlassLow, Palette::kGlassHigh, Palette::kGlassHigh};
    kit.Polygon(corners, kOut, colors);
}

// With an amount of 0.04, random values of 0, 0.5 and 1 scale the colour by 0.96, 1 and 1.04.
Color Vary(const Color& color, std::uint64_t seed, float amount) {
    return Palette::Shade(color, 1 + amount * (2 * Random::Unit(seed) - 1));
}

}  // namespace

// The columns are the wall's axes and origin, so a local point (2, 3, 0.05) lands 2 m along the
// wall, 3 m up and 5 cm in front of it.
Mat4 Wall::Frame() const {
    Mat4 frame(1);
    frame[0] = Vec4(right, 0);
    frame[1] = Vec4(kUp, 0);
    frame[2] = Vec4(out, 0);
    frame[3] = Vec4(origin, 1);
    return frame;
}

// Front (+z), +x, back and -x, in that order. Each origin is the wall's left end seen from
// outside, and each wall ends where the next begins: 10 by 6 m around zero gives (-5, 0, 3)
// running 10 m along +x, then (5, 0, 3) running 6 m along -z.
std::array<Wall, 4> Architecture::WallsOf(float width, float depth, Vec2 centre) {
    const float w = width / 2, d = depth / 2, x = centre.x, z = centre.y;
    return {Wall{Vec3(x - w, 0, z + d), Vec3(1, 0, 0), Vec3(0, 0, 1), width},
            Wall{Vec3(x + w, 0, z + d), Vec3(0, 0, -1), Vec3(1, 0, 0), depth},
            Wall{Vec3(x + w, 0, z - d), Vec3(-1, 0, 0), Vec3(0, 0, -1), width},
            Wall{Vec3(x - w, 0, z - d), Vec3(0, 0, 1), Vec3(-1, 0, 0), depth}};
}

// Four sides and a cap; the underside stays open, so it shows a hole if the block hangs free.
void Architecture::Block(MeshKit& kit, Vec2 min, Vec2 max, float bottom, float top, const Color& wall,
                         const Color& cap) {
    const Vec3 corners[4] = {Vec3(min.x, 0, max.y), Vec3(max.x, 0, max.y), Vec3(max.x, 0, min.y),
                             Vec3(min.x, 0, min.y)};
    const Vec3 outs[4] = {Vec3(0, 0, 1), Vec3(1, 0, 0), Vec3(0, 0, -1), Vec3(-1, 0, 0)};
    for (int side = 0; side < 4; ++side) {
        // Side i runs from corner i to the next and faces outs[i], so the two tables must keep the
        // same order; the remainder closes the ring from corner 3 back to 0.
        const Vec3 a = corners[side], b = corners[(side + 1) % 4];
        kit.Quad(a + Vec3(0, bottom, 0), b + Vec3(0, bottom, 0), b + Vec3(0, top, 0), a + Vec3(0, top, 0), outs[side],
                 wall);
    }
    kit.Quad(Vec3(min.x, top, min.y), Vec3(max.x, top, min.y), Vec3(max.x, top, max.y), Vec3(min.x, top, max.y), kUp,
             cap);
}

// `at` is the lower left corner of the glass, and the trim goes beyond it. The layers stand a
// centimetre or more apart (frame 0.03, shutters 0.04, glass 0.05, bars 0.07), because panels at
// equal depth would flicker where they overlap.
void Architecture::Window(MeshKit& kit, Vec2 at, Vec2 size, const WindowLook& look) {
    const Vec2 end = at + size;
    Panel(kit, at - Vec2(0.15f), end + Vec2(0.15f), 0.03f, look.frame);
    Glass(kit, at, end, 0.05f);
    if (look.bars) {
        const float mid = at.x + size.x / 2;
        Panel(kit, Vec2(mid - 0.06f, at.y), Vec2(mid + 0.06f, end.y), 0.07f, look.frame);
        // Only tall windows get a crossbar. At 1.8 m it sits 1.116 m above the lower edge, so the
        // upper panes are the smaller ones.
        if (size.y > 1.4f) {
            const float bar = at.y + size.y * 0.62f;
            Panel(kit, Vec2(at.x, bar - 0.06f), Vec2(end.x, bar + 0.06f), 0.07f, look.frame);
        }
    }
    // Shutters begin 5 cm outside the frame and end 0.75 m from the glass, so a column needs the
    // window's width plus 1.5 m to keep neighbours apart.
    if (look.shutters) {
        Panel(kit, Vec2(at.x - 0.75f, at.y), Vec2(at.x - 0.2f, end.y), 0.04f, look.shutter);
        Panel(kit, Vec2(end.x + 0.2f, at.y), Vec2(end.x + 0.75f, end.y), 0.04f, look.shutter);
    }
    // The flower box takes the sill's place, so `sill` has no effect when both are set.
    if (look.flowers) {
        kit.Box(Vec3(at.x - 0.2f, at.y - 0.45f, 0), Vec3(end.x + 0.2f, at.y - 0.05f, 0.35f), Palette::kWood,
                Palette::kHedge);
        kit.Box(Vec3(at.x, at.y - 0.05f, 0.08f), Vec3(at.x + 0.3f, at.y + 0.12f, 0.28f), Palette::kBlossom);
        kit.Box(Vec3(end.x - 0.3f, at.y - 0.05f, 0.08f), Vec3(end.x, at.y + 0.12f, 0.28f), Palette::kRed);
    } else if (look.sill) {
        const float y0 = at.y - 0.36f, y1 = at.y - 0.14f, x0 = at.x - 0.28f, x1 = end.x + 0.28f;
        kit.Quad(Vec3(x0, y1, 0), Vec3(x1, y1, 0), Vec3(x1, y1, 0.28f), Vec3(x0, y1, 0.28f), kUp, look.frame);
        Panel(kit, Vec2(x0, y0), Vec2(x1, y1), 0.28f, Palette::Shade(look.frame, 0.9f));
    }
}

// Centres every window in its cell. A 12 m wall with 4 columns has cells of 3 m, so windows 1.2 m
// wide start at 0.9, 3.9, 6.9 and 9.9; on a 3 m floor a height of 1.6 leaves 0.7 m below and
// above.
void Architecture::WindowRows(MeshKit& kit, float width, float bottom, int floors, float floorHeight, int columns,
                              Vec2 size, const WindowLook& look) {
    // Also keeps the spacing below from dividing by zero.
    if (columns <= 0) return;
    const float spacing = width / static_cast<float>(columns);
    for (int floor = 0; floor < floors; ++floor) {
        const float y = bottom + static_cast<float>(floor) * floorHeight + (floorHeight - size.y) * 0.5f;
        for (int column = 0; column < columns; ++column) {
            const float x = spacing * (static_cast<float>(column) + 0.5f) - size.x / 2;
            Window(kit, Vec2(x, y), size, look);
        }
    }
}

// Here x is the door's middle and the foot of the wall is y = 0. The glass is inset 0.2 m on both
// sides, so the door has to be wider than 0.4 m.
void Architecture::Door(MeshKit& kit, float x, Vec2 size, const Color& door, const Color& frame) {
    const float w = size.x / 2;
    Panel(kit, Vec2(x - w - 0.22f, 0), Vec2(x + w + 0.22f, size.y + 0.22f), 0.03f, frame);
    // Starts at 0.15, below the step's top at 0.18, so that no gap shows between them.
    Panel(kit, Vec2(x - w, 0.15f), Vec2(x + w, size.y), 0.05f, door);
    Glass(kit, Vec2(x - w + 0.2f, size.y * 0.62f), Vec2(x + w - 0.2f, size.y - 0.2f), 0.07f);
    kit.Box(Vec3(x - w - 0.45f, 0, 0), Vec3(x + w + 0.45f, 0.18f, 0.7f), Palette::kConcrete);
    kit.Box(Vec3(x - w - 0.45f, size.y + 0.35f, 0), Vec3(x + w + 0.45f, size.y + 0.5f, 0.95f), frame);
}

void Architecture::ShopFront(MeshKit& kit, float from, float to, float height, const Color& frame, const Color& sign) {
    // Leaves the top for the sign. At a height of 4 m the glass ends at 2.3, the frame at 2.5, and
    // the sign fills 2.55 to 3.65.
    const float glassTop = height - 1.7f;
    Panel(kit, Vec2(from, 0), Vec2(to, glassTop + 0.2f), 0.03f, frame);
    Panel(kit, Vec2(from + 0.2f, 0.1f), Vec2(to - 0.2f, 0.6f), 0.05f, Palette::Shade(frame, 0.75f));
    Glass(kit, Vec2(from + 0.3f, 0.6f), Vec2(to - 0.3f, glassTop), 0.05f);
    // Panes of about 2.4 m, at least two: a 9.6 m front gets four. The loop draws only the bars
    // between panes, as the frame already closes both ends.
    const int panes = std::max(2, static_cast<int>(std::round((to - from) / 2.4f)));
    for (int i = 1; i < panes; ++i) {
        const float x = from + (to - from) * static_cast<float>(i) / static_cast<float>(panes);
        Panel(kit, Vec2(x - 0.08f, 0.6f), Vec2(x + 0.08f, glassTop), 0.07f, frame);
    }
    const float middle = (from + to) / 2;
    // The entrance, 1.8 m wide, lies at 0.08 in front of the bars at 0.07, so it covers a bar that
    // falls in the middle.
    Panel(kit, Vec2(middle - 0.9f, 0.1f), Vec2(middle + 0.9f, glassTop - 0.3f), 0.08f, Palette::Shade(frame, 0.6f));
    Glass(kit, Vec2(middle - 0.7f, 0.3f), Vec2(middle + 0.7f, glassTop - 0.5f), 0.1f);
    kit.Box(Vec3(from, height - 1.45f, 0), Vec3(to, height - 0.35f, 0.22f), sign, Palette::kTrim);
}

// `y` is the edge at the wall; the cloth drops 0.8 m over 1.5 m outwards and ends in a hanging
// strip of 0.4 m.
void Architecture::Awning(MeshKit& kit, float from, float to, float y, const Color& stripe, const Color& other) {
    // Whole stripes that fill the width exactly: 5 m / 0.9 rounds to 6 stripes of 0.83 m.
    const int stripes = std::max(1, static_cast<int>(std::round((to - from) / 0.9f)));
    const float step = (to - from) / static_cast<float>(stripes);
    for (int i = 0; i < stripes; ++i) {
        const float x0 = from + step * static_cast<float>(i), x1 = x0 + step;
        const Color& color = i % 2 == 0 ? stripe : other;
        // The slope runs along (0, -0.8, 1.5), so (0, 1.5, 0.8) stands square to it.
        kit.Quad(Vec3(x0, y, 0), Vec3(x1, y, 0), Vec3(x1, y - 0.8f, 1.5f), Vec3(x0, y - 0.8f, 1.5f),
                 Vec3(0, 1.5f, 0.8f), color);
        kit.Quad(Vec3(x0, y - 0.8f, 1.5f), Vec3(x1, y - 0.8f, 1.5f), Vec3(x1, y - 1.2f, 1.5f), Vec3(x0, y - 1.2f, 1.5f),
                 kOut, Palette::Shade(color, 0.92f));
    }
    kit.Triangle(Vec3(from, y, 0), Vec3(from, y - 0.8f, 1.5f), Vec3(from, y - 1.2f, 1.5f), Vec3(-1, 0, 0), stripe);
    // The side takes the colour of the last stripe, which is `stripe` when the count is odd.
    kit.Triangle(Vec3(to, y, 0), Vec3(to, y - 0.8f, 1.5f), Vec3(to, y - 1.2f, 1.5f), Vec3(1, 0, 0),
                 stripes % 2 ? stripe : other);
}

void Architecture::GlassBand(MeshKit& kit, float width, float y, float height, float spacing, const Color& mullion) {
    Glass(kit, Vec2(0.25f, y), Vec2(width - 0.25f, y + height), 0.04f);
    // The width between the 0.25 m margins is split evenly: 12.5 m at a spacing of 3 gives 4 panes
    // and mullions at 3.25, 6.25 and 9.25. The wall must be wider than 0.5 m.
    const int count = std::max(1, static_cast<int>(std::round((width - 0.5f) / spacing)));
    for (int i = 1; i < count; ++i) {
        const float x = 0.25f + (width - 0.5f) * static_cast<float>(i) / static_cast<float>(count);
        Panel(kit, Vec2(x - 0.07f, y), Vec2(x + 0.07f, y + height), 0.06f, mullion);
    }
}

void Architecture::Cornice(MeshKit& kit, Vec2 min, Vec2 max, float y, float depth, const Color& color) {
    // Each point is an offset out from the wall line and a height. The last goes 5 cm inside the
    // wall, which closes the top against it.
    const std::array profile{Vec2(0, y), Vec2(depth * 0.35f, y + 0.12f), Vec2(depth, y + 0.42f), Vec2(depth, y + 0.7f),
                             Vec2(-0.05f, y + 0.7f)};
    kit.Loft(min, max, profile, color);
}

// Lays a roof face in overlapping courses from the lower edge a0-a1 to the upper edge b0-b1, where
// a0 lies below b0. The upper edge may shrink to a point, as on a hip's end, but a0 and a1 must
// differ or no normal can be found.
void Architecture::TiledSlope(MeshKit& kit, Vec3 a0, Vec3 a1, Vec3 b0, Vec3 b1, Vec3 outward, const Color& color,
                              std::uint64_t seed, float tile) {
    Vec3 normal = glm::cross(a1 - a0, b0 - a0);
    // The first product vanishes when a0 and b0 coincide or lie in line with the lower edge; the
    // other upper corner then gives the plane.
    if (glm::length(normal) < 1e-6f) normal = glm::cross(a1 - a0, b1 - a0);
    normal = glm::normalize(normal);
    // Callers run their edges in either direction, so `outward` decides which side is up. It only
    // needs to point roughly right.
    if (glm::dot(normal, outward) < 0) normal = -normal;
    // Each course has its lower edge lifted by 0.3 m and its upper edge on the plane, so it stands
    // proud of the course below like a real row of tiles.
    const Vec3 lip = normal * 0.3f;
    const Vec3 down = glm::normalize((a0 + a1) - (b0 + b1));
    // The sums count both ends of each edge, hence the half: this is the distance between the
    // edges' midpoints. A slope of 6 m gets 5 courses of 1.2 m.
    const float length = glm::length((b0 + b1) - (a0 + a1)) / 2;
    const int courses = std::max(1, static_cast<int>(std::round(length / 1.15f)));
    for (int k = 0; k < courses; ++k) {
        const float t0 = static_cast<float>(k) / static_cast<float>(courses);
        const float t1 = static_cast<float>(k + 1) / static_cast<float>(courses);
        const Vec3 l0 = glm::mix(a0, b0, t0), l1 = glm::mix(a1, b1, t0);
        const Vec3 u0 = glm::mix(a0, b0, t1), u1 = glm::mix(a1, b1, t1);
        // The riser under the lifted edge, darkened so that it reads as the shadow between
        // courses.
        kit.Quad(l0, l1, l1 + lip, l0 + lip, down + normal * 0.2f, Palette::Shade(color, 0.66f));
        // Every other course a shade darker, so that the courses read from afar.
        const Color course = Palette::Shade(color, k % 2 ? 0.95f : 1.03f);
        // Counted again for every course, so tiles keep about the same width where a face narrows
        // towards its top.
        const int tiles = std::max(1, static_cast<int>(std::round(glm::length(l1 - l0) / tile)));
        for (int j = 0; j < tiles; ++j) {
            const float s0 = static_cast<float>(j) / static_cast<float>(tiles);
            const float s1 = static_cast<float>(j + 1) / static_cast<float>(tiles);
            // Numbers the tiles of a face by course and place; rows of up to 131 tiles do not
            // share a number.
            const Color shade = Vary(course, seed * 977 + static_cast<std::uint64_t>(k * 131 + j), 0.04f);
            const Vec3 p0 = glm::mix(l0, l1, s0) + lip, p1 = glm::mix(l0, l1, s1) + lip;
            const Vec3 q0 = glm::mix(u0, u1, s0), q1 = glm::mix(u0, u1, s1);
            // At a pointed top the upper corners meet, and a quad there would have an edge of no
            // length.
            if (glm::length(q1 - q0) < 0.01f) {
                kit.Triangle(p0, p1, q0, normal, shade);
            } else {
                kit.Quad(p0, p1, q1, q0, normal, shade);
            }
        }
    }
}

// The ridge runs along x, so the gables stand at min.x and max.x whatever the proportions. The
// depth must be above zero, since the eave divides by half of it.
void Architecture::GabledRoof(MeshKit& kit, Vec2 min, Vec2 max, float y, float rise, const Color& roof,
                              const Color& wall, std::uint64_t seed, float overhang, float tile) {
    const float mid = (min.y + max.y) / 2, half = (max.y - min.y) / 2, top = y + rise;
    // Carries the slope on past the wall, so that it still crosses the wall's line at y. With half
    // 4, rise 3 and overhang 0.5 the eave hangs 0.375 m lower.
    const float eave = y - overhang * rise / half;
    const float x0 = min.x - overhang, x1 = max.x + overhang;
    const Color pale = Mix(roof, Palette::kTrim, 0.65f);
    TiledSlope(kit, Vec3(x0, eave, max.y + overhang), Vec3(x1, eave, max.y + overhang), Vec3(x0, top, mid),
               Vec3(x1, top, mid), Vec3(0, 1, 1), roof, seed, tile);
    // The back face runs from x1 to x0, and its ridge is given the same way round; if the two
    // edges disagreed, the face would twist.
    TiledSlope(kit, Vec3(x1, eave, min.y - overhang), Vec3(x0, eave, min.y - overhang), Vec3(x1, top, mid),
               Vec3(x0, top, mid), Vec3(0, 1, -1), roof, seed + 1, tile);
    // The gable triangles stand in the wall's plane, not at the end of the overhang.
    for (const float x : {min.x, max.x}) {
        const Vec3 out(x < (min.x + max.x) / 2 ? -1 : 1, 0, 0);
        kit.Triangle(Vec3(x, y, min.y), Vec3(x, y, max.y), Vec3(x, top, mid), out, wall);
    }
    // Verge boards along the gable ends and a pale ridge.
    for (const float x : {x0, x1}) {
        const Vec3 out(x < (min.x + max.x) / 2 ? -1 : 1, 0, 0);
        for (const float z : {max.y + overhang, min.y - overhang}) {
            kit.Quad(Vec3(x, eave, z), Vec3(x, top + 0.16f, mid), Vec3(x, top - 0.2f, mid), Vec3(x, eave - 0.3f, z),
                     out, Palette::kTrim);
        }
    }
    kit.Box(Vec3(x0 - 0.05f, top - 0.05f, mid - 0.28f), Vec3(x1 + 0.05f, top + 0.3f, mid + 0.28f), pale);
}

// The ridge follows the longer side, x when both are equal. Both sides must be above zero.
void Architecture::HippedRoof(MeshKit& kit, Vec2 min, Vec2 max, float y, float rise, const Color& roof,
                              std::uint64_t seed, float overhang, float tile) {
    const bool alongX = max.x - min.x >= max.y - min.y;
    const Vec2 centre = (min + max) * 0.5f;
    // Half the shorter side. Pulling each ridge end in by as much gives all four faces the same
    // pitch: 12 by 8 m leaves a ridge of 4 m, and a square leaves a single point, a pyramid.
    const float half = (alongX ? max.y - min.y : max.x - min.x) / 2;
    const float eave = y - overhang * rise / half, top = y + rise;
    const Vec2 lo = min - Vec2(overhang), hi = max + Vec2(overhang);
    const Vec3 c00(lo.x, eave, lo.y), c10(hi.x, eave, lo.y), c11(hi.x, eave, hi.y), c01(lo.x, eave, hi.y);
    Vec3 r0, r1;
    if (alongX) {
        r0 = Vec3(min.x + half, top, centre.y);
        r1 = Vec3(max.x - half, top, centre.y);
    } else {
        r0 = Vec3(centre.x, top, min.y + half);
        r1 = Vec3(centre.x, top, max.y - half);
    }
    const Color pale = Mix(roof, Palette::kTrim, 0.65f);
    if (alongX) {
        TiledSlope(kit, c01, c11, r0, r1, Vec3(0, 1, 1), roof, seed, tile);
        TiledSlope(kit, c10, c00, r1, r0, Vec3(0, 1, -1), roof, seed + 1, tile);
        // The end faces pass the same ridge point twice, which TiledSlope finishes with triangles.
        TiledSlope(kit, c11, c10, r1, r1, Vec3(1, 1, 0), roof, seed + 2, tile);
        TiledSlope(kit, c00, c01, r0, r0, Vec3(-1, 1, 0), roof, seed + 3, tile);
        kit.Box(Vec3(r0.x - 0.2f, top - 0.05f, r0.z - 0.25f), Vec3(r1.x + 0.2f, top + 0.28f, r0.z + 0.25f), pale);
    } else {
        TiledSlope(kit, c11, c10, r1, r0, Vec3(1, 1, 0), roof, seed, tile);
        TiledSlope(kit, c00, c01, r0, r1, Vec3(-1, 1, 0), roof, seed + 1, tile);
        TiledSlope(kit, c01, c11, r1, r1, Vec3(0, 1, 1), roof, seed + 2, tile);
        TiledSlope(kit, c10, c00, r0, r0, Vec3(0, 1, -1), roof, seed + 3, tile);
        kit.Box(Vec3(r0.x - 0.25f, top - 0.05f, r0.z - 0.2f), Vec3(r0.x + 0.25f, top + 0.28f, r1.z + 0.2f), pale);
    }
    // Pale caps along the hips, and a fascia that hides the open edge under the eaves.
    const Vec3 lift(0, 0.2f, 0);
    const Vec3& far = alongX ? r1 : r0;  // the ridge end that the +x, -z corner climbs to
    // Pairs each eave corner with the ridge end nearest to it; the two mixed corners swap ends
    // when the ridge runs along z.
    for (const auto& [corner, end] :
         {std::pair{c00, r0}, std::pair{c11, r1}, std::pair{c01, alongX ? r0 : r1}, std::pair{c10, far}})
        kit.Rod(corner + lift, end + lift, 0.14f, 4, pale);
    kit.Loft(lo, hi, std::array{Vec2(0, eave - 0.3f), Vec2(0, eave)}, Palette::kTrim);
}

// A ring of roof around a building that goes on above it. Unlike the other pitched roofs, y is the
// eave itself and the slope climbs from there to y + rise. The middle stays open, and `in` must be
// less than half the shorter side or the inner edges cross.
void Architecture::Skirt(MeshKit& kit, Vec2 min, Vec2 max, float y, float out, float in, float rise, const Color& roof,
                         std::uint64_t seed, float tile) {
    const Vec2 lo = min - Vec2(out), hi = max + Vec2(out), ilo = min + Vec2(in), ihi = max - Vec2(in);
    const float top = y + rise;
    const Vec3 o00(lo.x, y, lo.y), o10(hi.x, y, lo.y), o11(hi.x, y, hi.y), o01(lo.x, y, hi.y);
    const Vec3 i00(ilo.x, top, ilo.y), i10(ihi.x, top, ilo.y), i11(ihi.x, top, ihi.y), i01(ilo.x, top, ihi.y);
    // Neighbouring faces share their corner points, so the hips close without a seam piece.
    TiledSlope(kit, o01, o11, i01, i11, Vec3(0, 1, 1), roof, seed, tile);
    TiledSlope(kit, o11, o10, i11, i10, Vec3(1, 1, 0), roof, seed + 1, tile);
    TiledSlope(kit, o10, o00, i10, i00, Vec3(0, 1, -1), roof, seed + 2, tile);
    TiledSlope(kit, o00, o01, i00, i01, Vec3(-1, 1, 0), roof, seed + 3, tile);
    kit.Loft(lo, hi, std::array{Vec2(0, y - 0.3f), Vec2(0, y)}, Palette::kTrim);
}

// A dark slab with a paler deck 3 cm above it, inset so that a dark border remains. Both sides
// must exceed 2.2 m, twice the inset, or the deck turns inside out.
void Architecture::FlatRoof(MeshKit& kit, Vec2 min, Vec2 max, float y, const Color& parapet) {
    kit.Quad(Vec3(min.x, y + 0.02f, min.y), Vec3(max.x, y + 0.02f, min.y), Vec3(max.x, y + 0.02f, max.y),
             Vec3(min.x, y + 0.02f, max.y), kUp, Palette::Shade(Palette::kDeck, 0.82f));
    const Vec2 inset(1.1f);
    kit.Quad(Vec3(min.x + inset.x, y + 0.05f, min.y + inset.y), Vec3(max.x - inset.x, y + 0.05f, min.y + inset.y),
             Vec3(max.x - inset.x, y + 0.05f, max.y - inset.y), Vec3(min.x + inset.x, y + 0.05f, max.y - inset.y), kUp,
             Palette::kDeck);
    // Up the outer face, across the top and down the inside: a rim 0.55 m high and 0.32 m thick,
    // beginning 2 cm outside the wall so that the two faces do not coincide.
    const std::array profile{Vec2(0.02f, y), Vec2(0.02f, y + 0.55f), Vec2(-0.3f, y + 0.55f), Vec2(-0.3f, y)};
    kit.Loft(min, max, profile, parapet);
}

// `at` is the middle of the prop's foot on the roof. Any kind outside 0 to 5 becomes the pool.
void Architecture::RoofProp(MeshKit& kit, int kind, Vec3 at, std::uint64_t seed) {
    // Needs at least five roof colours in the palette. Only the hut, the tank and the parasol use
    // it.
    const Color accent = Palette::kRoofs[static_cast<std::size_t>(Random::Below(seed, 5))];
    switch (kind) {
        case 0:  // air conditioning units with their fans
            for (const float dx : {-1.2f, 1.2f}) {
                const Vec3 c = at + Vec3(dx, 0, 0);
                kit.Box(c - Vec3(0.9f, 0, 0.9f), c + Vec3(0.9f, 0.9f, 0.9f), Palette::kConcrete, Palette::kWhite);
                kit.Cylinder(c + Vec3(0, 0.9f, 0), 0.65f, 0.06f, 8, Palette::kIron, Palette::kIron);
                kit.Box(c + Vec3(-0.6f, 0.96f, -0.08f), c + Vec3(0.6f, 1.0f, 0.08f), Palette::kConcrete);
            }
            break;
        case 1: {  // a stair hut with its door facing the front
            kit.Box(at - Vec3(1.3f, 0, 1.1f), at + Vec3(1.3f, 2.4f, 1.1f), Palette::kTrim, Palette::kConcrete);
            kit.Box(at + Vec3(-1.5f, 2.4f, -1.3f), at + Vec3(1.5f, 2.6f, 1.3f), accent);
            // 3 cm in front of the hut's face at 1.1, so that the door is not buried in it.
            kit.Quad(at + Vec3(-0.5f, 0, 1.13f), at + Vec3(0.5f, 0, 1.13f), at + Vec3(0.5f, 1.9f, 1.13f),
                     at + Vec3(-0.5f, 1.9f, 1.13f), kOut, Palette::kWood);
            break;
        }
        case 2: {  // a wooden water tank on legs
            for (const Vec2& leg : {Vec2(-0.8f, -0.8f), Vec2(0.8f, -0.8f), Vec2(0.8f, 0.8f), Vec2(-0.8f, 0.8f)})
                kit.Box(at + Vec3(leg.x - 0.1f, 0, leg.y - 0.1f), at + Vec3(leg.x + 0.1f, 1.2f, leg.y + 0.1f),
                        Palette::kIron);
            kit.Cylinder(at + Vec3(0, 1.2f, 0), 1.2f, 1.9f, 10, Palette::kWood, Palette::kWood);
            kit.Cylinder(at + Vec3(0, 2.0f, 0), 1.24f, 0.12f, 10, Palette::kIron, Palette::kIron);
            // The closing 0 is the top radius, which makes this cylinder a cone; it starts where
            // the tank ends, at 1.2 + 1.9 = 3.1.
            kit.Cylinder(at + Vec3(0, 3.1f, 0), 1.3f, 0.8f, 10, accent, accent, 0);
            break;
        }
        case 3:  // solar panels tilted to the sun
            for (const float dz : {-1.3f, 1.3f}) {
                const Vec3 c = at + Vec3(0, 0, dz);
                kit.Box(c + Vec3(-2.2f, 0, -0.1f), c + Vec3(2.2f, 0.5f, 0.1f), Palette::kIron);
                kit.Quad(c + Vec3(-2.3f, 0.3f, 0.8f), c + Vec3(2.3f, 0.3f, 0.8f), c + Vec3(2.3f, 1.1f, -0.7f),
                         c + Vec3(-2.3f, 1.1f, -0.7f), Vec3(0, 1, 0.5f), Color::Hex(0x3A5CB8));
                // The thin divider follows the panel's tilt 2 cm above it.
                kit.Quad(c + Vec3(-0.04f, 0.32f, 0.8f), c + Vec3(0.04f, 0.32f, 0.8f), c + Vec3(0.04f, 1.12f, -0.7f),
                         c + Vec3(-0.04f, 1.12f, -0.7f), Vec3(0, 1, 0.5f), Palette::kGlassHigh);
            }
            break;
        case 4:  // a planted bed with shrubs
            kit.Box(at - Vec3(2.2f, 0, 2.2f), at + Vec3(2.2f, 0.45f, 2.2f), Palette::kWood, Palette::kHedge);
            Shrub(kit, at + Vec3(-1.0f, 0.45f, -0.8f), 1.0f, seed);
            Shrub(kit, at + Vec3(1.0f, 0.45f, 0.7f), 0.8f, seed + 1);
            break;
        case 5: {  // a parasol over a table
            kit.Rod(at, at + Vec3(0, 2.3f, 0), 0.06f, 4, Palette::kIron);
            // An even number, so that the two colours still alternate where the circle closes.
            const int ribs = 8;
            for (int i = 0; i < ribs; ++i) {
                const float a0 = 6.2831853f * static_cast<float>(i) / ribs;
                const float a1 = 6.2831853f * static_cast<float>(i + 1) / ribs;
                kit.Triangle(at + Vec3(std::cos(a0) * 1.8f, 1.8f, std::sin(a0) * 1.8f),
                             at + Vec3(std::cos(a1) * 1.8f, 1.8f, std::sin(a1) * 1.8f), at + Vec3(0, 2.5f, 0), kUp,
                             i % 2 ? Palette::kWhite : accent);
            }
            kit.Cylinder(at, 0.7f, 0.75f, 8, Palette::kTrim, Palette::kTrim);
            break;
        }
        default: {  // a small pool with a cream rim
            kit.Box(at - Vec3(2.3f, 0, 1.7f), at + Vec3(2.3f, 0.35f, 1.7f), Palette::kTrim);
            // 3 cm above the top of the solid box, which leaves a rim of 0.4 m around the water.
            const float y = at.y + 0.38f;
            const std::array corners{Vec3(at.x - 1.9f, y, at.z - 1.3f), Vec3(at.x + 1.9f, y, at.z - 1.3f),
                                     Vec3(at.x + 1.9f, y, at.z + 1.3f), Vec3(at.x - 1.9f, y, at.z + 1.3f)};
            const std::array colors{Palette::kDeep, Palette::kDeep, Palette::kShallow, Palette::kShallow};
            kit.Polygon(corners, kUp, colors);
            kit.Box(at + Vec3(2.3f, 0, -0.6f), at + Vec3(2.9f, 0.2f, 0.6f), Palette::kWood);
            break;
        }
    }
}

// Divides the roof into cells and puts at most one prop in the middle of each. A kind listed twice
// in `kinds` turns up about twice as often.
void Architecture::RoofClutter(MeshKit& kit, Vec2 min, Vec2 max, float y, std::span<const int> kinds,
                               std::uint64_t seed) {
    if (kinds.empty()) return;
    const Vec2 size = max - min;
    // Cells are at least 6 m wide, enough for the pool's step, which reaches 2.9 m from the
    // centre. A roof of 20 by 13 m has 3 by 2 cells of 6.67 by 6.5 m.
    const int nx = static_cast<int>(size.x / 6), nz = static_cast<int>(size.y / 6);
    // A roof under 6 m either way stays bare, and the cell size below never divides by zero.
    if (nx <= 0 || nz <= 0) return;
    const Vec2 cell(size.x / static_cast<float>(nx), size.y / static_cast<float>(nz));
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < nz; ++j) {
            // This number and the two after it feed separate draws: whether the cell is open,
            // which kind it gets, and the prop's own look.
            const std::uint64_t s = seed * 7919 + static_cast<std::uint64_t>(i * 31 + j);
            if (Random::Unit(s) < 0.22f) continue;  // an open cell now and then lets the deck show
            const Vec2 c = min + cell * Vec2(static_cast<float>(i) + 0.5f, static_cast<float>(j) + 0.5f);
            RoofProp(kit, kinds[static_cast<std::size_t>(Random::Below(s + 1, static_cast<int>(kinds.size())))],
                     Vec3(c.x, y, c.y), s + 2);
        }
    }
}

// `at` is the middle of the front at the window's foot. The box goes 0.6 m down and 2.4 m back, so
// that it sinks into the slope behind it with no gap.
void Architecture::Dormer(MeshKit& kit, Vec3 at, float width, const Color& wall, const Color& roof) {
    const float w = width / 2, h = 1.5f, deep = 2.4f;
    kit.Box(at + Vec3(-w, -0.6f, -deep), at + Vec3(w, h, 0), wall);
    kit.Triangle(at + Vec3(-w - 0.2f, h, 0.1f), at + Vec3(w + 0.2f, h, 0.1f), at + Vec3(0, h + 0.9f, 0.1f), kOut, wall);
    kit.Quad(at + Vec3(-w - 0.25f, h - 0.1f, 0.3f), at + Vec3(0, h + 1.0f, 0.3f), at + Vec3(0, h + 1.0f, -deep),
             at + Vec3(-w - 0.25f, h - 0.1f, -deep), Vec3(-1, 1, 0), roof);
    kit.Quad(at + Vec3(w + 0.25f, h - 0.1f, 0.3f), at + Vec3(0, h + 1.0f, 0.3f), at + Vec3(0, h + 1.0f, -deep),
             at + Vec3(w + 0.25f, h - 0.1f, -deep), Vec3(1, 1, 0), roof);
    // Window draws around z = 0 of a wall's frame, so the frame is moved to the dormer's front.
    // The glass leaves 0.35 m on each side, so the dormer must be wider than 0.7 m.
    kit.With(glm::translate(Mat4(1), at + Vec3(0, 0, 0.01f)), [&] {
        Window(kit, Vec2(-w + 0.35f, 0.05f), Vec2(width - 0.7f, 1.15f),
               WindowLook{.frame = Palette::kTrim, .bars = true, .sill = false});
    });
}

void Architecture::Chimney(MeshKit& kit, Vec3 at, float height, const Color& brick) {
    kit.Box(at - Vec3(0.45f, 0, 0.45f), at + Vec3(0.45f, height, 0.45f), brick);
    kit.Box(at + Vec3(-0.6f, height, -0.6f), at + Vec3(0.6f, height + 0.25f, 0.6f), Palette::Shade(brick, 0.8f));
}

// `at` is the centre of the glowing body, 0.42 m high each way. The gold caps begin at 0.35 above
// and end at 0.38 below, so they overlap its tips.
void Architecture::Lantern(MeshKit& kit, Vec3 at, const Color& color) {
    kit.Cylinder(at + Vec3(0, 0.35f, 0), 0.12f, 0.12f, 5, Palette::kGold, Palette::kGold);
    kit.Icosphere(at, Vec3(0.34f, 0.42f, 0.34f), color, 0, 0, false);
    kit.Cylinder(at - Vec3(0, 0.5f, 0), 0.1f, 0.12f, 5, Palette::kGold, Palette::kGold);
}

// The centre is at 0.8 of the size and the radius is 0.9, so the foot sinks a tenth of the size
// below `at` and the shrub does not appear to balance on a point.
void Architecture::Shrub(MeshKit& kit, Vec3 at, float size, std::uint64_t seed) {
    kit.Icosphere(at + Vec3(0, size * 0.8f, 0), Vec3(size, size * 0.9f, size),
                  Random::Unit(seed) < 0.5f ? Palette::kLeaves : Palette::kLeavesDark, 0.12f, seed, false);
}

}  // namespace mw::models
