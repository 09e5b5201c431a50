/*
 * Copies or smooths the scene into the destination, then lays a blurred glow over the part of the
 * screen it can reach. `GlowRegion` decides first whether there is any glow, so a view without it
 * skips the bloom targets altogether. Each step is a full-screen draw through `Filter`, reading
 * one target and writing another.
 */
#include "platform/render/gl/finish_pass.h"

namespace velmora::gl {
namespace {

// What `values[0]` means depends on the program: the size of a source pixel for smoothing and
// extracting, a brightness factor for copying, and the step between samples for blurring.
constexpr const char* kInputs = R"(
uniform sampler2D picture;
uniform vec4 values[1];
)";

// Finds the direction of an edge from the brightness at the pixel's corners, and blurs along it.
constexpr const char* kSmooth = R"(
in vec2 uv;
out vec4 result;
float brightness(vec2 offset) { return textureLod(picture, uv + offset * values[0].xy, 0.0).g; }
void main() {
    float a = brightness(vec2(-0.5, -0.5));
    float b = brightness(vec2(0.5, -0.5));
    float c = brightness(vec2(-0.5, 0.5));
    float d = brightness(vec2(0.5, 0.5));
    vec2 along = vec2(c + d - a - b, a + c - b - d);
    vec2 strength = abs(along);
    float edge = clamp(max(strength.x, strength.y) * 20.0 - 0.8, 0.0, 1.0);
    along = clamp(along / (min(strength.x, strength.y) + 0.02), -2.5, 2.5) * (0.4 * edge) * values[0].xy;
    result = vec4((textureLod(picture, uv - along, 0.0).rgb + textureLod(picture, uv + along, 0.0).rgb) * 0.5, 1.0);
})";

constexpr const char* kCopy = R"(
in vec2 uv;
out vec4 result;
void main() { result = vec4(texture(picture, uv).rgb * values[0].x, 1.0); })";

// Squaring dims the dark parts more than the bright: 0.5 becomes 0.25, while 1 stays 1. At a
// quarter of the size each sample falls between four pixels, so the four filtered samples cover a
// block of 4 by 4.
constexpr const char* kExtract = R"(
in vec2 uv;
out vec4 result;
vec3 glow(vec2 offset) {
    vec4 color = texture(picture, uv + offset * values[0].xy);
    return color.rgb * color.rgb * color.a;
}
void main() {
    result = vec4((glow(vec2(-1, -1)) + glow(vec2(1, -1)) + glow(vec2(-1, 1)) + glow(vec2(1, 1))) * 0.25, 1.0);
})";

// Each weight counts for two samples, and 2 * (0.27 + 0.16 + 0.07) = 1, so the blur keeps the
// overall brightness.
constexpr const char* kBlur = R"(
in vec2 uv;
out vec4 result;
vec4 pair(float steps) { return texture(picture, uv - values[0].xy * steps) + texture(picture, uv + values[0].xy * steps); }
void main() { result = pair(0.65) * 0.27 + pair(2.4) * 0.16 + pair(4.3) * 0.07; })";

constexpr int kBloomShrink = 4;
// The farthest blur sample lies 4.3 bloom pixels away. Six of them, or 24 scene pixels, cover that
// and the filtering around it.
constexpr int kBloomReach = 6 * kBloomShrink;
constexpr float kBloomStrength = 0.9f;

/// The part of the picture that the bloom can reach.
Region GlowRegion(const SceneView& view, Size size) {
    const Frustum frustum(view.viewProjection);
    // The bounds start inside out, so `low.x > high.x` still holds at the end only if no glowing
    // item was in view.
    vec2 low(1);
    vec2 high(-1);
    for (const DrawItem& item : view.items) {
        if (!item.glows || !frustum.touches(item.bounds)) continue;
        for (int corner = 0; corner < 8; ++corner) {
            const vec4 point = ToGlm(view.viewProjection) * vec4(ToGlm(item.bounds.corner(corner)), 1);
            // A corner level with the eye or behind it has no usable projection, so the whole
            // picture is taken.
            if (point.w <= 0) return {Size(0), size};
            low = glm::min(low, vec2(point) / point.w);
            high = glm::max(high, vec2(point) / point.w);
        }
    }
    const auto pixel = [&](vec2 point) { return Size((glm::clamp(point, -1.0f, 1.0f) + 1.0f) * vec2(size) / 2.0f); };
    if (low.x > high.x) return {Size(0), Size(0)};
    return {pixel(low) - kBloomReach, pixel(high) + kBloomReach};
}

void Filter(const Program& program, const Target& source, vec2 value) {
    program.use();
    program.setValue(vec4(value, 0, 0));
    source.bindTexture();
    DrawFullScreen();
}

}  // namespace

FinishPass::FinishPass()
    : smooth_(kInputs, kFullScreenVertex, kSmooth),
      copy_(kInputs, kFullScreenVertex, kCopy),
      extract_(kInputs, kFullScreenVertex, kExtract),
      blur_(kInputs, kFullScreenVertex, kBlur) {}

void FinishPass::draw(const SceneView& view, const Target& scene, GLuint destination, bool smoothEdges) {
    const Region glowRegion = GlowRegion(view, scene.size());
    // The bloom comes before the destination is bound, because `blurGlow` binds framebuffers and
    // sets the viewport itself.
    const Target* bloom = glowRegion.empty() ? nullptr : &blurGlow(scene);

    glBindFramebuffer(GL_FRAMEBUFFER, destination);
    glViewport(0, 0, scene.size().x, scene.size().y);
    Filter(smoothEdges ? smooth_ : copy_, scene, smoothEdges ? 1.0f / vec2(scene.size()) : vec2(1));
    if (bloom == nullptr) return;

    Scissor(glowRegion);
    glEnable(GL_BLEND);
    // Gives source + destination * (1 - source): 0.5 over 0.5 makes 0.75, and bright areas
    // approach 1 without being cut off.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
    Filter(copy_, *bloom, vec2(kBloomStrength));
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

const Target& FinishPass::blurGlow(const Target& scene) {
    const Size size = glm::max(scene.size() / kBloomShrink, 1);
    if (!bloom_ || bloom_->glow.size() != size) bloom_ = {Target(GL_RGBA8, size), Target(GL_RGBA8, size)};
    const vec2 texel = 1.0f / vec2(size);
    bloom_->glow.drawInto();
    Filter(extract_, scene, 1.0f / vec2(scene.size()));
    bloom_->halfBlurred.drawInto();
    Filter(blur_, bloom_->glow, {texel.x, 0});
    // The extracted glow is no longer needed once it is half blurred, so its target takes the
    // final result.
    bloom_->glow.drawInto();
    Filter(blur_, bloom_->halfBlurred, {0, texel.y});
    return bloom_->glow;
}

}  // namespace velmora::gl
