#pragma once

// The one way into OpenGL ES 3.0, which is also what WebGL2 offers: nothing newer may be called.
#include <GLES3/gl3.h>

namespace mw {

/// Throws, naming `what`, when OpenGL reported an error since the last check. Costs a round trip, so it is called
/// after set-up steps, not per draw.
void CheckGl(const char* what);

/// The framebuffer that drawing goes to now.
GLuint BoundFramebuffer();

}  // namespace mw
