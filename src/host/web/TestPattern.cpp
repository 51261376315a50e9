/*
 * Draws one triangle with its own small GL program and no vertex buffer. The constructor builds
 * the program and looks up its two uniforms, and Draw turns the last pressed point from pixels
 * into clip space and passes it through them. The constructor, Draw and the destructor all issue
 * GL calls, so the same context must be current for each.
 */
#include "host/web/TestPattern.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>

#include "engine/scene/Input.h"

namespace mw {
namespace {

// The corners are picked by gl_VertexID and lie at distance 1 from the middle, so `scale` is the
// distance from the centre to a corner in clip units.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 centre;
uniform vec2 scale;
const vec2 corners[3] = vec2[3](vec2(-0.866, -0.5), vec2(0.866, -0.5), vec2(0.0, 1.0));
void main() { gl_Position = vec4(centre + corners[gl_VertexID] * scale, 0.0, 1.0); }
)";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
out vec4 colour;
void main() { colour = vec4(0.96, 0.69, 0.25, 1.0); }
)";

unsigned Compile(GLenum type, const char* source) {
    const unsigned shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    // The log must be fetched before the shader is deleted.
    char log[512] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("test pattern shader: ") + log);
}

}  // namespace

TestPattern::TestPattern() {
    const unsigned vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
    const unsigned fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Attached shaders are merely marked here; GL frees them along with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    centreLocation_ = glGetUniformLocation(program_, "centre");
    scaleLocation_ = glGetUniformLocation(program_, "scale");
    // WebGL2 draws nothing without a bound vertex array, even when no attribute is read.
    glGenVertexArrays(1, &vertexArray_);
}

TestPattern::~TestPattern() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteProgram(program_);
}

void TestPattern::Draw(int width, int height) {
    const Vec2 pixelSize{static_cast<float>(width), static_cast<float>(height)};
    // Kept between frames, so the triangle stays where it was when the pointer lifts.
    if (!Input::pointers().empty()) target_ = Input::pointers().back().position;

    glViewport(0, 0, width, height);
    glClearColor(0.14f, 0.33f, 0.42f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    // Centred until the first press; a fifth of the shorter side across, whatever the aspect.
    const Vec2 centre =
        target_.x < 0 ? Vec2{0, 0} : Vec2{target_.x / pixelSize.x * 2 - 1, 1 - target_.y / pixelSize.y * 2};
    // On 720 by 1280 this is 144 pixels. Clip space is 2 units wide and high, so the scale becomes
    // 0.4 by 0.225, and dividing by each side keeps the triangle's shape.
    const float size = 0.2f * std::min(pixelSize.x, pixelSize.y);
    glUseProgram(program_);
    glUniform2f(centreLocation_, centre.x, centre.y);
    glUniform2f(scaleLocation_, size / pixelSize.x * 2.0f, size / pixelSize.y * 2.0f);
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace mw
