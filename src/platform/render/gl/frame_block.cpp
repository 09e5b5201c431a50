/*
 * Declares the per-view uniform block once for C++ and once for the shaders, and fills it from a
 * `SceneView`. Both declarations describe the same bytes, so a change to one needs the same change
 * in the other.
 */
#include "platform/render/gl/frame_block.h"

#include "platform/render/gl/shadow_map.h"

namespace velmora::gl {
namespace {

// In std140 a `vec3` starts on a 16-byte boundary, so those followed by another vector are `vec4`
// here. `lens` can stay a `vec3` because `hazeDensity` fills its last four bytes, as the two
// floats fill the slot of `shadowFocus`.
struct FrameBlock {
    mat4 viewProjection;
    mat4 shadowMatrix;
    vec4 eye;
    vec4 toSun;
    vec4 sunLight;
    vec4 skyLight;
    vec4 groundLight;
    vec4 zenith;
    vec4 horizon;
    vec2 shadowFocus;
    float shadowFade;
    float shadowTexel;
    vec3 lens;
    float hazeDensity;
};

}  // namespace

const char* const kFrameBlock = R"(
layout(std140) uniform Frame {
    mat4 viewProjection;
    mat4 shadowMatrix;
    vec3 eye;
    vec3 toSun;
    vec3 sunLight;
    vec3 skyLight;
    vec3 groundLight;
    vec3 zenith;
    vec3 horizon;
    vec2 shadowFocus;
    float shadowFade;
    float shadowTexel;
    vec3 lens;
    float hazeDensity;
};

// From a point of the still shadow map to the same point of the moving one.
vec3 throughLens(vec3 point) {
    vec2 offset = point.xy - lens.xy;
    return vec3(0.5 + offset * (0.56 / (length(offset) + lens.z)), point.z);
}
)";

void UploadFrameBlock(const Buffer& buffer, const SceneView& view, const ShadowMap* shadows) {
    const Daylight& daylight = view.daylight;
    const mat4 shadowMatrix = shadows != nullptr ? ToGlm(shadows->lookUpMatrix()) : mat4(1);
    // The reciprocals turn divisions into products: a distance equal to `hazeDistance` times
    // `hazeDensity` gives 1.
    const FrameBlock block{
        .viewProjection = ToGlm(view.viewProjection),
        .shadowMatrix = shadowMatrix,
        .eye = vec4(ToGlm(view.eye), 1),
        .toSun = vec4(ToGlm(view.toSun), 0),
        .sunLight = ToGlm(daylight.sun),
        .skyLight = ToGlm(daylight.skyLight),
        .groundLight = ToGlm(daylight.groundLight),
        .zenith = ToGlm(daylight.zenith),
        .horizon = ToGlm(daylight.horizon),
        .shadowFocus = shadows != nullptr ? vec2(shadowMatrix * vec4(ToGlm(shadows->focus()), 1)) : vec2(0),
        .shadowFade = 1 / (ShadowMap::kFadeRadius * ShadowMap::kFadeRadius),
        .shadowTexel = shadows != nullptr ? shadows->texelSize() : 0,
        .lens = shadows != nullptr ? shadows->lens() : vec3(0),
        .hazeDensity = 1 / daylight.hazeDistance,
    };
    Upload<FrameBlock>(GL_UNIFORM_BUFFER, buffer, {&block, 1}, GL_STREAM_DRAW);
    // `Program` ties its `Frame` block to this same binding point, so one upload serves all
    // programs that declare it.
    glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBinding, buffer.id());
}

}  // namespace velmora::gl
