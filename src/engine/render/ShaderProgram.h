#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/StringMap.h"
#include "engine/render/GlHandle.h"

namespace mw {

/// A linked GLSL ES 3.00 program. Compile and link failures throw with the driver's log; uniforms are found by name
/// once and remembered, and a name the program does not use is quietly ignored.
class ShaderProgram {
public:
    ShaderProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const { glUseProgram(program_.get()); }
    GLuint id() const { return program_.get(); }

    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, Vec2 value);
    void Set(const char* uniform, Vec3 value);
    void Set(const char* uniform, Vec4 value);
    void Set(const char* uniform, const Color& value);
    void Set(const char* uniform, const Mat4& value);

private:
    GLint Location(const char* uniform);

    std::string name_;
    GlProgram program_;
    StringMap<GLint> locations_;
};

}  // namespace mw
