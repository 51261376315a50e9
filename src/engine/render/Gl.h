#pragma once

// The one way into OpenGL ES 3.0, which is also what WebGL2 offers: nothing newer may be called.
#include <cstdint>
#include <span>

#include <GLES3/gl3.h>

namespace mw {

/// Throws, naming `what`, when OpenGL reported an error since the last check. Costs a round trip, so it is called
/// after set-up steps, not per draw.
void CheckGl(const char* what);

/// Fills the bound 2D texture with `rgba` (8-bit RGBA rows, `width` x `height`) and every smaller level down to
/// 1x1, each texel the mean of the 2x2 texels above it. Made here rather than by glGenerateMipmap, which a
/// software driver turns into a shader it compiles first: that alone costs a start-up a tenth of a second.
void UploadWithMipmaps(int width, int height, std::span<const std::uint8_t> rgba);

/// The framebuffer that drawing goes to now.
GLuint BoundFramebuffer();

}  // namespace mw
