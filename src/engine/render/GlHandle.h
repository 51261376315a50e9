/*
 * Ties the life of an OpenGL name to a C++ object: GlGenerate or the explicit constructor hands a
 * name in, moves pass it on, and Reset or the destructor deletes it. The delete function is part
 * of the type, so a texture handle cannot stand in for a buffer handle. The context must be
 * current whenever a handle holding a name is destroyed or reset.
 */
#pragma once

#include <utility>

#include "engine/render/Gl.h"

namespace mw {

/// Owns one OpenGL object name and deletes it with `Delete`; movable, not copyable. Zero means none.
template <void (*Delete)(GLuint)>
class GlHandle {
public:
    GlHandle() = default;
    explicit GlHandle(GLuint id) : id_(id) {}
    GlHandle(GlHandle&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    GlHandle& operator=(GlHandle&& other) noexcept {
        // Deletes the name held so far and empties the source, whose destructor then has nothing
        // to delete.
        if (this != &other) Reset(std::exchange(other.id_, 0));
        return *this;
    }
    // Two copies would delete the same name twice.
    GlHandle(const GlHandle&) = delete;
    GlHandle& operator=(const GlHandle&) = delete;
    ~GlHandle() { Reset(); }

    // Lends the name only; the handle still owns and deletes it.
    GLuint get() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    // Takes over id, which must not be the name already held, as that one is deleted first.
    void Reset(GLuint id = 0) {
        if (id_ != 0) Delete(id_);
        id_ = id;
    }

private:
    GLuint id_ = 0;
};

namespace gl {
// Most glDelete functions take a count and an array; these wrappers give them the one-name
// signature that GlHandle expects.
inline void DeleteBuffer(GLuint id) { glDeleteBuffers(1, &id); }
inline void DeleteVertexArray(GLuint id) { glDeleteVertexArrays(1, &id); }
inline void DeleteTexture(GLuint id) { glDeleteTextures(1, &id); }
inline void DeleteFramebuffer(GLuint id) { glDeleteFramebuffers(1, &id); }
inline void DeleteRenderbuffer(GLuint id) { glDeleteRenderbuffers(1, &id); }
inline void DeleteProgram(GLuint id) { glDeleteProgram(id); }
inline void DeleteShader(GLuint id) { glDeleteShader(id); }
}  // namespace gl

using GlBuffer = GlHandle<gl::DeleteBuffer>;
using GlVertexArray = GlHandle<gl::DeleteVertexArray>;
using GlTexture = GlHandle<gl::DeleteTexture>;
using GlFramebuffer = GlHandle<gl::DeleteFramebuffer>;
using GlRenderbuffer = GlHandle<gl::DeleteRenderbuffer>;
using GlProgram = GlHandle<gl::DeleteProgram>;
using GlShader = GlHandle<gl::DeleteShader>;

/// Makes a new name with one of the glGen functions.
template <class Handle>
Handle GlGenerate(void (*gen)(GLsizei, GLuint*)) {
    // Stays 0 if gen writes nothing, which gives an empty handle.
    GLuint id = 0;
    gen(1, &id);
    return Handle(id);
}

}  // namespace mw
