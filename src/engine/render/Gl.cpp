#include "engine/render/Gl.h"

#include <stdexcept>

#include <fmt/format.h>

namespace mw {

void CheckGl(const char* what) {
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR) return;
    while (glGetError() != GL_NO_ERROR) {
    }
    throw std::runtime_error(fmt::format("OpenGL error 0x{:04X} in {}", error, what));
}

GLuint BoundFramebuffer() {
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    return static_cast<GLuint>(bound);
}

}  // namespace mw
