/*
 * Turns a set of feature bits into a shader program, and a draw item into the nine vectors that
 * program reads. Two sources serve every set: the prelude's definitions switch their parts on, and
 * the result is kept for the next call with the same bits. The vertex shader unpacks `values` by
 * position, so SurfaceValues and kVertex must change together.
 */
#include "platform/render/gl/surface_shader.h"

#include "platform/render/gl/frame_block.h"
#include "platform/render/text/glyph_atlas.h"

namespace velmora::gl {
namespace {

// A name's place is its bit in SurfaceFeature: CUTOUT stands at place 5, for 1 << 5. Both lists
// must keep the same order.
constexpr std::array kFeatureNames{"TEXTURED", "LIT",     "SHADOWED",  "WIDE_SHADOW_FILTER",  "GLOSSY",
                                   "CUTOUT",   "BLENDED", "LETTERING", "UNDER_MOVING_SHADOWS"};

// Light is worked out for each vertex, as the colour in the shade and what the sun adds to it.
constexpr const char* kVertex = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 meshUv;
layout(location = 3) in vec4 meshColor;
layout(location = 4) in vec3 uAxes;
layout(location = 5) in vec3 vAxes;
uniform vec4 values[9];

out vec4 shade;
out vec3 sunlit;
out vec2 uv;
out vec3 shadowPoint;
out vec3 worldNormal;
out vec3 toEye;
flat out vec3 hazeAlphaGloss;
flat out vec4 outline;

void main() {
    mat3x4 model = mat3x4(values[0], values[1], values[2]);
    vec4 color = values[3] * meshColor;
    vec4 emission = values[4];
    vec4 tilingOffset = values[5];
    vec3 squaredScale = values[6].xyz;
    bool inMetres = values[6].w > 0.0;
    vec2 shift = values[7].xy;
    bool twoSided = values[7].z > 0.0;
    float fill = values[7].w;
    hazeAlphaGloss = values[8].xyz;

    vec3 world = position * model;
    gl_Position = viewProjection * vec4(world, 1.0);
    gl_Position.xy += shift * gl_Position.w;
    vec2 stretch = sqrt(vec2(dot(uAxes, squaredScale), dot(vAxes, squaredScale)) /
                        vec2(dot(uAxes, vec3(1.0)), dot(vAxes, vec3(1.0))));
    uv = meshUv * (inMetres ? stretch : vec2(1.0)) * tilingOffset.xy + tilingOffset.zw;
    outline = emission;
#ifdef LIT
    toEye = eye - world;
    vec3 n = normalize(vec4(normal / squaredScale, 0.0) * model);
    if (twoSided && dot(n, toEye) < 0.0) n = -n;
    worldNormal = n;
    float facing = max(dot(n, toSun), 0.0);
    // Light from across the sun's path keeps the sides that lie in the shade apart.
    float across = dot(n.xz, vec2(-toSun.z, toSun.x));
    vec3 ambient = mix(groundLight, skyLight, n.y * 0.5 + 0.5) * (1.0 + 0.16 * across + 0.12 * (1.0 - n.y * n.y));
    ambient += fill * max(dot(n, normalize(toEye)), 0.0) * (1.0 - facing);
    shade = vec4(color.rgb * ambient + emission.rgb, color.a);
    sunlit = color.rgb * sunLight * facing * (1.5 - 0.5 * facing);
    shadowPoint = (shadowMatrix * vec4(world + n * shadowTexel * (1.6 - facing), 1.0)).xyz;
#elif defined(LETTERING)
    shade = color;
#else
    shade = vec4(color.rgb + emission.rgb, color.a);
#endif
})";

// Texels arrive multiplied by their alpha, so CUTOUT divides by texel.a, while BLENDED multiplies
// by the vertex alpha alone and puts out colour already multiplied by alpha. GLOSSY needs LIT,
// which declares `sun`. Shadows start to fade where the squared distance from the focus times
// shadowFade is 2/3, and are gone at 1. A scaled depth of 1 takes half of the surface's haze, and
// 3 takes nine tenths.
constexpr const char* kFragment = R"(
uniform sampler2D picture;
uniform sampler2DShadow stillShadows;
uniform sampler2DShadow movingShadows;
in vec4 shade;
in vec3 sunlit;
in vec2 uv;
in vec3 shadowPoint;
in vec3 worldNormal;
in vec3 toEye;
flat in vec3 hazeAlphaGloss;
flat in vec4 outline;
out vec4 result;

float lookUp(sampler2DShadow map, vec3 point) {
#ifdef WIDE_SHADOW_FILTER
    vec2 texel = 0.9 / vec2(textureSize(map, 0));
    float visible = 0.0;
    for (int i = 0; i < 9; ++i) visible += texture(map, point + vec3(vec2(i % 3 - 1, i / 3 - 1) * texel, 0.0)) / 9.0;
    return visible;
#else
    return texture(map, point);
#endif
}

float sunVisibility() {
    float visible = 1.0;
#ifdef SHADOWED
    vec2 fromFocus = shadowPoint.xy - shadowFocus;
    float faded = clamp(dot(fromFocus, fromFocus) * shadowFade * 3.0 - 2.0, 0.0, 1.0);
    visible = lookUp(stillShadows, shadowPoint);
#ifdef UNDER_MOVING_SHADOWS
    visible *= lookUp(movingShadows, throughLens(shadowPoint));
#endif
    visible = max(visible, faded);
#endif
    return visible;
}

vec3 withGloss(vec3 color, float sun) {
    float gloss = hazeAlphaGloss.z;
    vec3 n = normalize(worldNormal);
    vec3 mirrored = reflect(-normalize(toEye), n);
    float grazing = 1.0 - clamp(dot(n, mirrored), 0.0, 1.0);
    vec3 surroundings = mix(groundLight * 0.6, horizon, clamp(mirrored.y * 3.0 + 0.5, 0.0, 1.0));
    float alignment = max(dot(mirrored, toSun), 0.0);
    float highlight = alignment / (mix(6.0, 50.0, gloss) * (1.0 - alignment) + alignment);
    color = mix(color, surroundings, gloss * gloss * (0.12 + 0.4 * grazing * grazing * grazing));
    return color + sunLight * (highlight * highlight * gloss * sun * 1.5);
}

void main() {
    vec4 color = shade;
#ifdef LIT
    float sun = sunVisibility();
    color.rgb += sunlit * sun;
#endif
#ifdef TEXTURED
    vec4 texel = texture(picture, uv);
    color *= texel;
#else
    vec4 texel = vec4(1.0);
#endif
#ifdef CUTOUT
    if (color.a < 0.5) discard;
    color.rgb /= texel.a;
#endif
#ifdef LETTERING
    float field = texture(picture, uv).r - 0.5;
    vec2 inside = clamp(vec2(field, field + outline.a) / max(length(vec2(dFdx(field), dFdy(field))), 0.002) + 0.5, 0.0, 1.0);
    color = vec4(color.rgb * inside.x + outline.rgb * (inside.y - inside.x), color.a * inside.y);
#endif
#ifdef GLOSSY
    color.rgb = withGloss(color.rgb, sun);
#endif
    float depth = hazeDensity / gl_FragCoord.w;
    float haze = hazeAlphaGloss.x * depth * depth / (1.0 + depth * depth);
#ifdef BLENDED
    result = vec4(mix(color.rgb * shade.a, horizon * color.a, haze), color.a);
#else
    result = vec4(mix(color.rgb, horizon, haze), hazeAlphaGloss.y);
#endif
})";

// The definitions must come before the source whose #ifdef lines test them. Features 3 defines
// TEXTURED and LIT.
std::string Prelude(unsigned features) {
    std::string prelude = kFrameBlock;
    for (std::size_t bit = 0; bit < kFeatureNames.size(); ++bit) {
        if (((features >> bit) & 1U) != 0) prelude += std::string("#define ") + kFeatureNames.at(bit) + "\n";
    }
    return prelude;
}

/// The outline's colour, and its width as a part of the distance field.
vec4 OutlineOf(const TextStyle& style) {
    // The width counts relative to the letter size, up to a tenth: 2 at size 40 gives 0.05, but 8
    // gives 0.1. Dividing by kRange brings it to the units of `field`, to which the shader adds
    // it.
    return {vec3(ToGlm(style.outlineColor)), std::min(style.outlineWidth / style.size, 0.1f) / GlyphAtlas::kRange};
}

}  // namespace

// The reference stays valid while other programs are added, since a std::map does not move its
// entries.
const Program& SurfaceShaders::with(unsigned features) {
    const auto found = programs_.find(features);
    if (found != programs_.end()) return found->second;
    return programs_.try_emplace(features, Prelude(features), kVertex, kFragment).first->second;
}

std::array<vec4, 9> SurfaceValues(const DrawItem& item, const Material& material, const SurfaceOptions& options) {
    // Light from the camera, so that a face can be seen against the sun.
    constexpr float kFigureFill = 0.2f;
    // The shader divides normals by the squared scale, so an axis flattened to nothing must not
    // give zero.
    constexpr float kLeastSquaredScale = 1e-8f;
    // The shader takes the dot product of the position with each of three rows. The fourth is not
    // sent, so the matrix must be affine.
    const mat4 rows = glm::transpose(ToGlm(item.matrix));
    // Adding the squares down each column gives each axis's squared length: a scale of (2, 1, 1)
    // becomes (4, 1, 1). The shader divides a normal's x by 4 and the matrix doubles it, leaving
    // the half that keeps it at right angles to the surface.
    const vec3 squaredScale((rows[0] * rows[0]) + (rows[1] * rows[1]) + (rows[2] * rows[2]));
    // Flags travel as 1 or 0, and the shader tests them against 0. For lettering, the outline
    // takes the place of the emission.
    return {rows[0],
            rows[1],
            rows[2],
            ToGlm(item.lettering != nullptr ? item.lettering->color : material.color) * vec4(1, 1, 1, item.opacity),
            item.lettering != nullptr ? OutlineOf(*item.lettering) : ToGlm(material.emission),
            vec4(ToGlm(material.tiling), ToGlm(material.offset)),
            vec4(glm::max(squaredScale, kLeastSquaredScale), material.mapping == Material::Mapping::Metres),
            vec4(options.shift, material.twoSided, item.posed.empty() ? 0 : kFigureFill),
            vec4(material.onTop ? 0 : material.haze, options.alpha, material.gloss, 0)};
}

}  // namespace velmora::gl
