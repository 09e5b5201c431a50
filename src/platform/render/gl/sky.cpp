/*
 * Paints the sky behind a scene: a gradient from horizon to zenith, a glow around the sun and a
 * layer of clouds. The constructor computes the cloud picture once on the processor, as noise that
 * repeats seamlessly. draw() then covers the target at the far plane and finds a view ray for each
 * pixel.
 */
#include "platform/render/gl/sky.h"

#include <cmath>

#include "platform/render/gl/frame_block.h"
#include "platform/render/image.h"

namespace velmora::gl {
namespace {

// Vertex numbers 0 to 3 give the four corners. The ray is not divided by w, because only its
// direction counts and the fragment shader normalizes it.
constexpr const char* kVertex = R"(
uniform vec4 values[4];
out vec3 ray;
void main() {
    gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0, 1.0, 1.0);
    ray = (mat4(values[0], values[1], values[2], values[3]) * gl_Position).xyz;
})";

// Dividing by the height squeezes the clouds together toward the horizon, where they also fade
// out: at a height of 0.1 the cover is at most 0.9. The result's alpha is 0, so the sky is not
// marked as glowing.
constexpr const char* kFragment = R"(
uniform sampler2D picture;
in vec3 ray;
out vec4 result;
void main() {
    vec3 direction = normalize(ray);
    float height = max(direction.y, 0.0);
    vec3 color = mix(horizon, zenith, 1.3 * height / (height + 0.3));

    float toward = max(dot(direction, toSun), 0.0);
    color += vec3(1.0, 0.85, 0.55) * (0.004 * toward / (1.003 - toward));

    vec2 cloud = texture(picture, direction.xz * 0.23 / (height + 0.22)).rg;
    float cover = smoothstep(0.55, 0.62, cloud.r) * min(height * 9.0, 0.95);
    result = vec4(mix(color, mix(vec3(0.78, 0.84, 0.94), vec3(1.0, 0.99, 0.97), cloud.g), cover), 0.0);
})";

constexpr int kCloudSide = 512;

// A repeatable pseudo-random value in 0..1 for a grid point. The remainder makes the grid wrap
// after `period` cells, and coordinates must not be negative.
float Lattice(Size point, int period) {
    auto hash = static_cast<std::uint32_t>(((point.x % period) * 1619) + ((point.y % period) * 31337) + (period * 71));
    hash = (hash ^ (hash >> 7U)) * 0x9E3779B1U;
    hash = (hash ^ (hash >> 15U)) * 0x85EBCA6BU;
    return static_cast<float>(hash >> 16U) / 0xffff;
}

/// Smooth noise in 0..1 that repeats after `period` cells across the picture.
float Noise(Size pixel, int period) {
    // With a period of 7, pixel 512 falls on cell 7, which wraps to cell 0, so the right edge
    // meets the left.
    const vec2 point = vec2(pixel * period) / float{kCloudSide};
    const Size cell(point);
    const vec2 blend = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
    return std::lerp(std::lerp(Lattice(cell, period), Lattice(cell + Size(1, 0), period), blend.x),
                     std::lerp(Lattice(cell + Size(0, 1), period), Lattice(cell + Size(1, 1), period), blend.x),
                     blend.y);
}

/// Heaps: the finer layers are folded into round billows, and every other one is turned so that no grid shows.
float CloudThickness(Size pixel) {
    // Adding kCloudSide keeps y from going negative, and as a whole repeat it does not alter the
    // noise.
    const Size turned(pixel.x + pixel.y, pixel.x - pixel.y + kCloudSide);
    const auto billow = [](float noise) { return std::abs(noise * 2 - 1) * 0.8f + 0.2f; };
    // The weights add up to 1, which keeps the thickness within 0..1.
    return Noise(turned, 7) * 0.45f + Noise(pixel, 17) * 0.27f + billow(Noise(turned, 19)) * 0.15f +
           billow(Noise(pixel, 59)) * 0.08f + Noise(turned, 83) * 0.05f;
}

/// Red is a cloud's thickness, green its brightness: the thick middle is the underside, in its own shade.
Image PaintClouds() {
    Image clouds(kCloudSide, kCloudSide);
    for (int y = 0; y < kCloudSide; ++y) {
        for (int x = 0; x < kCloudSide; ++x) {
            const float thickness = CloudThickness({x, y});
            // Brightness falls from 1 at a thickness of 0.58 to 0 at 0.78.
            clouds.at(x, y) = ToPixel({thickness, 1 - glm::smoothstep(0.58f, 0.78f, thickness), 0, 1});
        }
    }
    return clouds;
}

}  // namespace

Sky::Sky() : program_(kFrameBlock, kVertex, kFragment), clouds_(MakeTexture(GL_RGBA8, Size(kCloudSide))) {
    // Fills the texture that MakeTexture() has left bound.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kCloudSide, kCloudSide, GL_RGBA, GL_UNSIGNED_BYTE,
                    PaintClouds().pixels().data());
    // Replaces the clamping, because the shader's coordinates run far outside 0..1.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

void Sky::draw(const SceneView& view) const {
    // Moving by the eye first cancels the camera's position, so the inverse yields directions from
    // the eye and not points in the world.
    const mat4 screenToRay = glm::inverse(ToGlm(view.viewProjection * Mat4::trs(view.eye)));
    program_.use();
    program_.setValues({&screenToRay[0], 4});
    glBindTexture(GL_TEXTURE_2D, clouds_.id());
    DrawFullScreen();
}

}  // namespace velmora::gl
