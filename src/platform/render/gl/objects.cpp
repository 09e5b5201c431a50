/*
 * Wraps the graphics calls that the passes share: building programs, making textures and targets,
 * setting attributes and drawing over the whole screen. Much of it works through the context's
 * current bindings and leaves them changed, so the order of calls matters to callers.
 */
#include "platform/render/gl/objects.h"

#include <array>
#include <stdexcept>

namespace velmora::gl {
namespace {

// Goes ahead of the prelude, because `#version` must come before everything else in a shader. GLSL
// ES has no default precision for `sampler2DShadow`, so one is set.
constexpr const char* kLanguage = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";

void Attach(GLuint program, GLenum stage, const std::string& prelude, const char* source) {
    const GLuint shader = glCreateShader(stage);
    const std::array parts{kLanguage, prelude.c_str(), source};
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // Only marks the shader: it lives on while it is attached to the program.
    glDeleteShader(shader);
    if (compiled == GL_FALSE) throw std::runtime_error(std::string("cannot compile a shader: ") + message.data());
}

GLuint Link(const std::string& prelude, const char* vertexSource, const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, prelude, vertexSource);
    Attach(program, GL_FRAGMENT_SHADER, prelude, fragmentSource);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    std::array<char, 1024> message{};
    glGetProgramInfoLog(program, message.size(), nullptr, message.data());
    if (linked == GL_FALSE) throw std::runtime_error(std::string("cannot link a shader: ") + message.data());
    return program;
}

}  // namespace

Program::Program(const std::string& prelude, const char* vertexSource, const char* fragmentSource)
    : id_(Link(prelude, vertexSource, fragmentSource)), values_(glGetUniformLocation(id_, "values")) {
    // `glUniform1i` acts on the program in use. A sampler that the program lacks has location -1,
    // which is silently ignored, so all programs can share these lines.
    use();
    // The uniform takes the unit's index, not its enum value, hence the subtraction.
    glUniform1i(glGetUniformLocation(id_, "stillShadows"), kStillShadowUnit - GL_TEXTURE0);
    glUniform1i(glGetUniformLocation(id_, "movingShadows"), kMovingShadowUnit - GL_TEXTURE0);
    const GLuint frame = glGetUniformBlockIndex(id_, "Frame");
    if (frame != GL_INVALID_INDEX) glUniformBlockBinding(id_, frame, kFrameBinding);
}

void Program::setValues(std::span<const vec4> values) const {
    // `values` must not be empty, as its first element is read, and this program must be the one
    // in use.
    glUniform4fv(values_, static_cast<GLsizei>(values.size()), &values.front().x);
}

TextureObject MakeTexture(GLenum format, Size size) {
    TextureObject texture;
    glBindTexture(GL_TEXTURE_2D, texture.id());
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    // The default filter would not blend neighbouring texels, which the bloom's shaders count on.
    // The texture is still bound on return, and `Target` relies on that.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void SetAttribute(GLuint location, GLint count, GLenum type, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Integer types are normalized, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(location, count, type, type == GL_FLOAT ? GL_FALSE : GL_TRUE, stride, BufferOffset(offset));
}

void SetEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

void Scissor(const Region& region) {
    // The test stays on afterwards; the caller has to turn it off again.
    glEnable(GL_SCISSOR_TEST);
    glScissor(region.min.x, region.min.y, region.max.x - region.min.x, region.max.y - region.min.y);
}

// Vertices 0 to 3 give (0, 0), (1, 0), (0, 1) and (1, 1), so no buffer is needed. The depth is
// that of the far plane.
const char* const kFullScreenVertex = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(uv * 2.0 - 1.0, 1.0, 1.0);
})";

void DrawFullScreen() {
    glBindVertexArray(0);
    // The strip's winding could count as a back face, depending on the last mesh drawn. Culling
    // stays off afterwards.
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

Target::Target(GLenum format, Size size) : size_(size), texture_(MakeTexture(format, size)) {
    const bool depth = format == GL_DEPTH_COMPONENT16;
    // With this a shadow sampler returns the outcome of a depth comparison instead of the stored
    // depth.
    if (depth) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, depth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           texture_.id(), 0);
}

void Target::drawInto() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    // The viewport does not follow the framebuffer by itself, so both are set together.
    glViewport(0, 0, size_.x, size_.y);
}

}  // namespace velmora::gl
