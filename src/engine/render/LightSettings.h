#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace mw {

/// The light of a city: colour x (hemisphere + sun), worked in sRGB with no tone mapping. Each city sets its own sun
/// to suit its camera; these defaults are the house look.
struct LightSettings {
    /// Points towards the sun.
    Vec3 sunDirection{-0.36f, 0.76f, 0.54f};
    Color sun{0.45f, 0.38f, 0.21f};
    Color sky{0.70f, 0.73f, 0.84f};
    Color ground{0.88f, 0.74f, 0.77f};
    /// Walls are this much of their colour where they meet the ground, brightening to all of it at `wallShadeHeight`.
    float wallShadeAtGround = 0.82f;
    float wallShadeHeight = 4.0f;
    /// What a shadow lays over the ground, once however many solids overlap there.
    Color shadow = Color::Hex(0x252C8C, 0.29f);
    /// Flat shadows fall on this height.
    float groundHeight = 0;
    /// Instances with a ramp blend take on this ramp, from dark to light by their brightness.
    Color rampDark = Color::Hex(0x5549C0);
    Color rampLight = Color::Hex(0xE6DFFF);
};

/// How much the drawing may cost.
struct RenderSettings {
    /// Real shadows from a shadow map in place of the flat outlines: dearer, so off by default.
    bool shadowMap = false;
    int shadowMapSize = 2048;
    /// Samples per pixel where the GPU offers them. At 1 the finished picture is smoothed by one pass over its edges
    /// instead, which costs a software rasteriser a fraction of what four samples do and looks much the same; a
    /// picture stretched over a denser window (`worldPixelRatio`) is smoothed at its own size before it is stretched.
    int samples = 1;
    /// The world is drawn at no more than this many pixels per point and stretched over the window, which spares a
    /// dense screen most of its cost; the interface keeps the window's own pixels. 0 draws it at the window's.
    float worldPixelRatio = 0;
    /// Only the triangles of the world in one flat colour: no light, no shadows, no sprites. Not a look but a
    /// yardstick, which the benchmarks time the real frame against.
    bool bare = false;
};

}  // namespace mw
