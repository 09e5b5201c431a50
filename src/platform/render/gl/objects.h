#pragma once

#include <span>
#include <string>
#include <utility>

#include <GLES3/gl3.h>

#include "platform/render/glm_bridge.h"

namespace velmora::gl {

using Size = ivec2;

/// Owns one object of the current context.
template <auto Generate, auto Delete>
class Object {
public:
    Object() { Generate(1, &id_); }
    ~Object() { Delete(1, &id_); }
    Object(Object&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    Object& operator=(Object&& other) noexcept {
        std::swap(id_, other.id_);
        return *this;
    }

    GLuint id() const { return id_; }

private:
    GLuint id_ = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureObject = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

/// Every program finds the samplers `picture`, `stillShadows` and `movingShadows` and the block `Frame` here.
constexpr GLenum kPictureUnit = GL_TEXTURE0;
constexpr GLenum kStillShadowUnit = GL_TEXTURE1;
constexpr GLenum kMovingShadowUnit = GL_TEXTURE2;
constexpr GLuint kFrameBinding = 0;

class Program {
public:
    /// `prelude` goes before both sources. Throws std::runtime_error with the compiler's message.
    Program(const std::string& prelude, const char* vertexSource, const char* fragmentSource);
    ~Program() { glDeleteProgram(id_); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void use() const { glUseProgram(id_); }
    /// Sets `uniform vec4 values[]`, through which every program takes what changes from draw to draw.
    void setValues(std::span<const vec4> values) const;
    void setValue(const vec4& value) const { setValues({&value, 1}); }

private:
    GLuint id_;
    GLint values_;
};

/// Bound on the active unit, clamped and smoothly filtered, without mip-maps.
TextureObject MakeTexture(GLenum format, Size size);

template <typename T>
void Upload(GLenum target, const Buffer& buffer, std::span<const T> data, GLenum usage) {
    glBindBuffer(target, buffer.id());
    glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), usage);
}

/// OpenGL takes offsets into a buffer as pointers.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

/// Points a shader input at floats, or at bytes that stand for 0..1, in the bound array buffer.
void SetAttribute(GLuint location, GLint count, GLenum type, GLsizei stride, std::size_t offset);
void SetEnabled(GLenum capability, bool enabled);

/// Pixels from the bottom left corner of a target.
struct Region {
    Size min;
    Size max;

    bool empty() const { return max.x <= min.x || max.y <= min.y; }
};
void Scissor(const Region& region);

/// A vertex shader that covers the target, handing on `uv`; DrawFullScreen() runs it.
extern const char* const kFullScreenVertex;
void DrawFullScreen();

/// A texture to draw into.
class Target {
public:
    /// `format` is a colour or a depth format.
    Target(GLenum format, Size size);

    Size size() const { return size_; }
    GLuint framebuffer() const { return framebuffer_.id(); }
    void drawInto() const;
    void bindTexture() const { glBindTexture(GL_TEXTURE_2D, texture_.id()); }

private:
    Size size_;
    TextureObject texture_;
    Framebuffer framebuffer_;
};

}  // namespace velmora::gl
