/*
 * Draws the flat layer of boxes, pictures and letters from a DrawList. draw() first sends the
 * vertices to a streamed buffer, then makes one indexed draw call for each batch, with the program
 * picked by the batch's paint. The batches share one index buffer, which is rebuilt only when a
 * list outgrows it. Colours are multiplied by their alpha in the shader, and the blend function
 * relies on that.
 */
#include "platform/render/gl/overlay_pass.h"

#include <cstddef>

namespace velmora::gl {
namespace {

// `straight` is the half size less the corner radius, so a corner's arc begins where `local`
// passes it. A border width of 0 makes the rim fully transparent.
constexpr const char* kVertex = R"(
layout(location = 0) in vec4 positionUv;
layout(location = 1) in vec4 localHalfSize;
layout(location = 2) in vec3 radiusBorderSoftness;
layout(location = 3) in vec4 fillColor;
layout(location = 4) in vec4 borderColor;
uniform vec4 values[1];
out vec2 uv;
out vec2 local;
out vec4 fill;
flat out vec4 rim;
flat out vec2 straight;
flat out vec3 edge;
void main() {
    gl_Position = vec4(positionUv.xy * values[0].xy + vec2(-1.0, 1.0), 0.0, 1.0);
    uv = positionUv.zw;
    local = localHalfSize.xy;
    straight = localHalfSize.zw - radiusBorderSoftness.x;
    edge = vec3(radiusBorderSoftness.xy, 1.0 / radiusBorderSoftness.z);
    fill = vec4(fillColor.rgb, 1.0) * fillColor.a;
    rim = vec4(borderColor.rgb, 1.0) * (radiusBorderSoftness.y > 0.0 ? borderColor.a : 0.0);
})";

// depthInBox() is the distance inward from the rounded edge. With a half size of 10 by 10 and a
// radius of 4 it gives 10 in the centre and 0 at (10, 0), where coverage() is one half. For
// letters the texture's 0.5 is the edge, and the border width thickens them by raising the sampled
// value.
constexpr const char* kFragment = R"(
uniform sampler2D picture;
in vec2 uv;
in vec2 local;
in vec4 fill;
flat in vec4 rim;
flat in vec2 straight;
flat in vec3 edge;
out vec4 result;

float coverage(float depth) { return clamp(depth * edge.z + 0.5, 0.0, 1.0); }

float depthInBox() {
    vec2 beyond = abs(local) - straight;
    return edge.x - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
}

void main() {
#if defined(GLYPH)
    result = fill * coverage(texture(picture, uv).r - 0.5 + edge.y);
#elif defined(IMAGE)
    result = fill * texture(picture, uv, -0.5) * coverage(depthInBox());
#else
    float depth = depthInBox();
    float inside = coverage(depth);
    vec4 border = rim * (1.0 - coverage(depth - edge.y));
    result = (border + fill * (1.0 - border.a)) * (inside * inside * (3.0 - 2.0 * inside));
#endif
})";

constexpr std::array<std::uint32_t, 6> kQuad{0, 1, 2, 0, 2, 3};

}  // namespace

OverlayPass::OverlayPass(Textures& textures, GlyphAtlas& glyphs)
    : textures_(textures),
      glyphs_(glyphs),
      programs_{Program("", kVertex, kFragment), Program("#define IMAGE\n", kVertex, kFragment),
                Program("#define GLYPH\n", kVertex, kFragment)} {
    using Vertex = DrawList::Vertex;
    // The vertex array remembers the inputs together with vertices_, so upload() can refill that
    // buffer without setting them again.
    glBindVertexArray(layout_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    // Four floats are read from `position` on, the last two being the texture coordinates, so the
    // order of the fields in Vertex matters.
    SetAttribute(0, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, local));
    SetAttribute(2, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, radius));
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    SetAttribute(4, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, borderColor));
}

void OverlayPass::draw(const DrawList& list) {
    upload(list);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Counted in indices: after a batch of 2 quads the next one starts at index 12, which is byte
    // 48.
    std::size_t first = 0;
    for (const DrawList::Batch& batch : list.batches()) {
        prepare(batch, ToGlm(list.screenSize()));
        const std::size_t count = batch.quads * kQuad.size();
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       BufferOffset(first * sizeof(std::uint32_t)));
        first += count;
    }
    glDisable(GL_BLEND);
    // A clip left on would also cut the clears and draws that follow.
    glDisable(GL_SCISSOR_TEST);
}

void OverlayPass::upload(const DrawList& list) {
    // The binding of the index buffer belongs to the vertex array, so layout_ must be bound before
    // indices_ is uploaded.
    glBindVertexArray(layout_.id());
    Upload<DrawList::Vertex>(GL_ARRAY_BUFFER, vertices_, list.vertices(), GL_STREAM_DRAW);
    if (list.vertices().size() <= indexedVertices_) return;

    // Twice the need leaves room to grow: 40 vertices give indices for 80, which is 20 quads or
    // 120 indices.
    indexedVertices_ = list.vertices().size() * 2;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t corner = 0; corner < indexedVertices_; corner += 4) {
        for (const std::uint32_t index : kQuad) indices.push_back(corner + index);
    }
    Upload<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indices_, indices, GL_STATIC_DRAW);
}

void OverlayPass::prepare(const DrawList::Batch& batch, vec2 screenSize) {
    const Program& program = programs_.at(static_cast<std::size_t>(batch.paint));
    program.use();
    // Turns pixels from the top left into clip space: on a screen 800 wide, x = 400 becomes 400 *
    // 2 / 800 - 1 = 0.
    program.setValue(vec4(vec2(2, -2) / screenSize, 0, 0));
    if (batch.paint == DrawList::Paint::Image) textures_.bind(batch.texture);
    if (batch.paint == DrawList::Paint::Glyph) textures_.bind(glyphs_);
    // Clips count from the top but OpenGL from the bottom. On a screen 600 high, a clip from y 100
    // to 150 becomes 450 to 500, hence max.y gives the lower bound.
    const auto fromBottom = [&](float x, float y) { return Size(glm::round(vec2(x, screenSize.y - y))); };
    Scissor({fromBottom(batch.clip.min.x, batch.clip.max.y), fromBottom(batch.clip.max.x, batch.clip.min.y)});
}

}  // namespace velmora::gl
