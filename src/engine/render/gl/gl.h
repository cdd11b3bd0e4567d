// Owners for the graphics library's objects. Nothing outside the renderer includes this folder.
#pragma once

#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/core/maths.h"

namespace kerb::gl {

using Size = glm::ivec2;

/// Whether the current context is the software rasteriser's, which wants shortcuts that a graphics card does not.
inline bool drawsOnProcessor() {
    return std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
}

/// Makes one object and deletes it again.
template <auto generate, auto discard> class Handle {
public:
    Handle() { generate(1, &name_); }
    ~Handle() { discard(1, &name_); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using TextureName = Handle<glGenTextures, glDeleteTextures>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

/// The texture unit behind each sampler name that the shaders use.
enum class Unit { Picture, Shadows, Reflection, Projected, Bloom };

inline void bind(Unit unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + GLenum(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

/// Sets how the bound texture is read.
inline void setSampling(GLint shrinking, GLint wrapping) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapping);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapping);
}

inline void setEnabled(GLenum feature, bool enabled) { enabled ? glEnable(feature) : glDisable(feature); }

/// Replaces a buffer's storage, so that draws still under way keep the old.
template <class List> void fill(GLenum target, GLuint buffer, const List& list, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(std::size(list) * sizeof(list[0])), std::data(list), usage);
}

/// Feeds a shader input from the bound buffer. Bytes arrive as 0..1.
inline void setInput(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, GLsizei(stride), reinterpret_cast<void*>(offset));
}

}  // namespace kerb::gl
