#pragma once

#include <string>
#include <string_view>

// The GLSL ES 3.00 sources of the drawing passes. Attributes 0-2 are the vertex, 3-8 the instance (model matrix,
// tint, extra), as Renderer binds them. The mesh and lit sources take the shadow map's part with SHADOW_MAP defined
// (WithShadowMap).

namespace mw::shaders {

extern const char* const kMeshVertex;
extern const char* const kLitFragment;
extern const char* const kFlatColorFragment;
extern const char* const kDepthFragment;
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;
extern const char* const kCopyVertex;
extern const char* const kCopyFragment;
/// The copy with its edges smoothed: the picture's steps in brightness blend along their edge.
extern const char* const kEdgeFilterFragment;
/// Over the copy's quad: a sky from the horizon colour up to the colour overhead, along each pixel's line of sight.
extern const char* const kSkyFragment;

/// `source` with SHADOW_MAP defined after its version line.
std::string WithShadowMap(std::string_view source);

}  // namespace mw::shaders
