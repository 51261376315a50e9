#pragma once

#include <cstdint>
#include <vector>

#include <boost/describe.hpp>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace mw {

class Mesh;
class Texture;

/// One placed copy of a mesh. Copies of one mesh with the same kind of material are drawn in one call.
struct MeshDraw {
    const Mesh* mesh = nullptr;
    Mat4 model{1};
    /// Multiplies the vertex colours; alpha below 1 draws the copy see-through, after the solid ones.
    Color tint;
    /// From 0 to 1, how far the colour blends towards the light's ramp (by brightness), as for land not yet bought.
    float ramp = 0;
    bool castShadows = true;
    /// Only cameras whose culling mask has this layer's bit draw it.
    int layer = 0;
};

enum class SpriteFacing { Camera, Flat };
BOOST_DESCRIBE_ENUM(SpriteFacing, Camera, Flat)

/// A textured quad of one unit, centred on its transform: facing the camera, or lying in the transform's x-z plane.
struct SpriteDraw {
    const Texture* texture = nullptr;
    Mat4 model{1};
    Color tint;
    /// The part of the texture shown: u0, v0, u1, v1 with v from the top.
    Vec4 uv{0, 0, 1, 1};
    SpriteFacing facing = SpriteFacing::Camera;
    /// Drawn over whatever solid stands in front of it, as a sign that must always be seen.
    bool overSolids = false;
    /// Sprites draw by layer, then order within the layer, then from far to near.
    int sortingLayer = 0;
    int order = 0;
    int layer = 0;
};

/// What a frame holds to draw, gathered afresh for each frame.
struct DrawList {
    std::vector<MeshDraw> meshes;
    std::vector<SpriteDraw> sprites;

    void Clear() {
        meshes.clear();
        sprites.clear();
    }
};

enum class ClearFlags { Color, Depth, Nothing };
BOOST_DESCRIBE_ENUM(ClearFlags, Color, Depth, Nothing)

/// Where a camera stands and how it draws.
struct CameraView {
    Mat4 view{1};
    Mat4 projection{1};
    /// Part of the target drawn into, from (0, 0) bottom left to (1, 1).
    Rect viewport{{0, 0}, {1, 1}};
    ClearFlags clear = ClearFlags::Color;
    Color clearColor = Color::Hex(0x9CD158);
    /// Overhead, when its alpha is above 0: a cleared view is a sky from `clearColor` at the horizon up to this.
    Color skyColor{0, 0, 0, 0};
    std::uint32_t cullingMask = ~0u;

    Mat4 ViewProjection() const { return projection * view; }
};

/// What the last frame cost.
struct RenderStats {
    int drawCalls = 0;
    int instances = 0;
    long triangles = 0;
    int culled = 0;
};

}  // namespace mw
