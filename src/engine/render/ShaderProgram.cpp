/*
 * Turns a pair of GLSL sources into a linked program and feeds its uniforms. The constructor
 * compiles both stages, links them and throws on the first failure, so a program that exists is
 * ready for use. Each Set finds its uniform through Location, which asks the driver once per name.
 * Set writes to whichever program GL has in use, so Use must come before it.
 */
#include "engine/render/ShaderProgram.h"

#include <stdexcept>

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

namespace mw {
namespace {

std::string InfoLog(GLuint id, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(id, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(id, GL_INFO_LOG_LENGTH, &length);
    // The length counts the closing zero and may be 0 when there is no log, so at least one
    // character is kept; the resize below then cuts the text at its first zero.
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    program ? glGetProgramInfoLog(id, length, nullptr, log.data())
            : glGetShaderInfoLog(id, length, nullptr, log.data());
    log.resize(std::char_traits<char>::length(log.c_str()));
    return log;
}

GlShader Compile(std::string_view name, GLenum stage, std::string_view source) {
    GlShader shader(glCreateShader(stage));
    const char* text = source.data();
    // A string_view need not end in a zero, so the length goes along with the pointer.
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader.get(), 1, &text, &length);
    glCompileShader(shader.get());
    GLint ok = GL_FALSE;
    glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        const char* kind = stage == GL_VERTEX_SHADER ? "vertex" : "fragment";
        throw std::runtime_error(fmt::format("{} shader of {}: {}", kind, name, InfoLog(shader.get(), false)));
    }
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource)
    : name_(name) {
    const GlShader vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GlShader fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    program_.Reset(glCreateProgram());
    // GL keeps attached shaders alive as long as the program needs them, so both handles may end
    // with this constructor.
    glAttachShader(program_.get(), vertex.get());
    glAttachShader(program_.get(), fragment.get());
    glLinkProgram(program_.get());
    GLint ok = GL_FALSE;
    glGetProgramiv(program_.get(), GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) throw std::runtime_error(fmt::format("linking {}: {}", name, InfoLog(program_.get(), true)));
}

GLint ShaderProgram::Location(const char* uniform) {
    const auto found = locations_.find(std::string_view(uniform));
    if (found != locations_.end()) return found->second;
    const GLint location = glGetUniformLocation(program_.get(), uniform);
    // A name the program lacks is remembered too, as -1, which the glUniform calls ignore without
    // an error.
    locations_.emplace(uniform, location);
    return location;
}

void ShaderProgram::Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }
void ShaderProgram::Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }
void ShaderProgram::Set(const char* uniform, Vec2 value) { glUniform2fv(Location(uniform), 1, glm::value_ptr(value)); }
void ShaderProgram::Set(const char* uniform, Vec3 value) { glUniform3fv(Location(uniform), 1, glm::value_ptr(value)); }
void ShaderProgram::Set(const char* uniform, Vec4 value) { glUniform4fv(Location(uniform), 1, glm::value_ptr(value)); }
void ShaderProgram::Set(const char* uniform, const Color& value) {
    Set(uniform, Vec4(value.r, value.g, value.b, value.a));
}
void ShaderProgram::Set(const char* uniform, const Mat4& value) {
    // GL_FALSE because glm stores matrices by column, as GL expects.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace mw
