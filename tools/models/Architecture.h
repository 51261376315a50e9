#pragma once

#include <array>
#include <cstdint>

#include "MeshKit.h"

namespace mw::models {

/// One wall of a block, as a frame: x runs along the wall from its left end seen from outside, y up, z out.
struct Wall {
    Vec3 origin;
    Vec3 right;
    Vec3 out;
    float width;

    Mat4 Frame() const;
};

/// What a window looks like: the sill and the bars are the small parts that a far view could drop.
struct WindowLook {
    Color frame;
    bool bars = true;
    bool sill = true;
    /// A box of flowers in place of a plain sill.
    bool flowers = false;
    /// Shutters in the wall colour's darker shade beside the frame.
    bool shutters = false;
    Color shutter;
};

/// The pieces that buildings are made of: walls with windows and doors, shop fronts, awnings, cornices, roofs in
/// stepped tiled courses, flat roof decks and what stands on them. Walls are drawn in their own frame (see Wall).
class Architecture {
public:
    /// The four walls of a block of `width` (x) by `depth` (z) centred on the origin: front (+z), right (+x), back,
    /// left.
    static std::array<Wall, 4> WallsOf(float width, float depth, Vec2 centre = Vec2(0));
    /// A box of walls from `bottom` to `top` with a roof slab of `cap` (the light darkens walls near the ground).
    static void Block(MeshKit& kit, Vec2 min, Vec2 max, float bottom, float top, const Color& wall, const Color& cap);

    /// In a wall's frame: a window of `size` with its lower left corner at `at`.
    static void Window(MeshKit& kit, Vec2 at, Vec2 size, const WindowLook& look);
    /// Rows of windows on a wall, one row a floor from `firstFloor`, spaced evenly across `width`.
    static void WindowRows(MeshKit& kit, float width, float bottom, int floors, float floorHeight, int columns,
                           Vec2 size, const WindowLook& look);
    /// A door centred at `x`, with its frame and step.
    static void Door(MeshKit& kit, float x, Vec2 size, const Color& door, const Color& frame);
    /// Large shop windows between `from` and `to` along the wall, with a sign band above in `sign`.
    static void ShopFront(MeshKit& kit, float from, float to, float height, const Color& frame, const Color& sign);
    /// An awning of 0.9 stripes, sloping 1.5 out from the wall at `y`.
    static void Awning(MeshKit& kit, float from, float to, float y, const Color& stripe, const Color& other);
    /// A band of glass across the wall for towers, with mullions every `spacing`.
    static void GlassBand(MeshKit& kit, float width, float y, float height, float spacing, const Color& mullion);

    /// A flared cornice around a rectangle at height `y`.
    static void Cornice(MeshKit& kit, Vec2 min, Vec2 max, float y, float depth, const Color& color);
    /// One slope of tiles in stepped courses about 1.15 deep from the eave (a0-a1) up to the ridge (b0-b1), each tile
    /// varied by 4 %.
    static void TiledSlope(MeshKit& kit, Vec3 a0, Vec3 a1, Vec3 b0, Vec3 b1, Vec3 outward, const Color& color,
                           std::uint64_t seed, float tile = 1.7f);
    /// A gabled roof over the rectangle with its ridge along x, wall-coloured gable ends and a pale ridge.
    static void GabledRoof(MeshKit& kit, Vec2 min, Vec2 max, float y, float rise, const Color& roof, const Color& wall,
                           std::uint64_t seed, float overhang = 0.5f, float tile = 1.7f);
    /// A hipped roof: four tiled slopes up to a short ridge along the longer side.
    static void HippedRoof(MeshKit& kit, Vec2 min, Vec2 max, float y, float rise, const Color& roof, std::uint64_t seed,
                           float overhang = 0.6f, float tile = 1.7f);
    /// A shallow skirt of tiles from the rectangle grown by `out` at `y` up to the rectangle shrunk by `in` at
    /// `y + rise`, as the lower tier of a curved roof.
    static void Skirt(MeshKit& kit, Vec2 min, Vec2 max, float y, float out, float in, float rise, const Color& roof,
                      std::uint64_t seed, float tile = 1.7f);
    /// A flat roof: a deck that is darker at its edge inside a low parapet.
    static void FlatRoof(MeshKit& kit, Vec2 min, Vec2 max, float y, const Color& parapet);
    /// One prop of the roof clutter on a 6 m cell centred at `at`: 0 fans, 1 hut, 2 tank, 3 solar panels, 4 garden,
    /// 5 parasol, 6 pool.
    static void RoofProp(MeshKit& kit, int kind, Vec3 at, std::uint64_t seed);
    /// Props on every whole 6 m cell of the roof, chosen from `kinds` by the seed.
    static void RoofClutter(MeshKit& kit, Vec2 min, Vec2 max, float y, std::span<const int> kinds, std::uint64_t seed);
    /// A dormer on a slope that rises towards -z from its eave, with the window facing +z.
    static void Dormer(MeshKit& kit, Vec3 at, float width, const Color& wall, const Color& roof);
    static void Chimney(MeshKit& kit, Vec3 at, float height, const Color& brick);
    /// A paper lantern hanging at `at`.
    static void Lantern(MeshKit& kit, Vec3 at, const Color& color);
    /// A small tree in a pot or bed, for terraces and gardens.
    static void Shrub(MeshKit& kit, Vec3 at, float size, std::uint64_t seed);
};

}  // namespace mw::models
