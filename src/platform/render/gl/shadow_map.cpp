/*
 * Renders depth as seen from the sun into two maps. aim() places a square area ahead of the camera
 * and derives the sun's matrix and the lens from it; the caller then fills the frame block, and
 * draw() renders the casters with the matrix found there. The still map is redrawn when a
 * signature of its casters and the matrix changes, so much of the work in aim() goes into keeping
 * that matrix constant while the camera moves.
 */
#include "platform/render/gl/shadow_map.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/render/gl/frame_block.h"

namespace velmora::gl {
namespace {

// The four values are the columns of the item's matrix. shadowMatrix leads to texture coordinates
// in 0..1, where the lens works, and the last line goes back to clip space.
constexpr const char* kVertex = R"(
layout(location = 0) in vec4 position;
uniform vec4 values[4];
void main() {
    vec3 point = (shadowMatrix * (mat4(values[0], values[1], values[2], values[3]) * position)).xyz;
#ifdef MOVING
    point = throughLens(point);
#endif
    gl_Position = vec4(point * 2.0 - 1.0, 1.0);
})";
constexpr const char* kFragment = "void main() {}";

/// From above this height the camera sees more ground, and the area grows in steps.
constexpr float kLowCamera = 22;
constexpr float kAreaStep = 1.4f;
/// Along the sun's rays, in half sides.
constexpr float kHalfDepth = 4;
/// In metres: about where the chase camera has its rider, and how far around that the lens magnifies.
constexpr float kSubjectDistance = 3;
constexpr float kLensRadius = 5;

// Rounds up to a power of kAreaStep: heights up to 22 give 1, 30 gives 1.4 and 50 gives 2.744.
// Between steps the area keeps its size, and the still map can stay.
float AreaScale(float cameraHeight) {
    return std::pow(kAreaStep, std::ceil(std::log(std::max(cameraHeight / kLowCamera, 1.0f)) / std::log(kAreaStep)));
}

// Hashes the raw bytes, so it suits only types without padding. The factor makes the order of the
// values count.
template <typename T>
void Mix(std::size_t& signature, const T& value) {
    signature = (signature * 31) + std::hash<std::string_view>{}({reinterpret_cast<const char*>(&value), sizeof value});
}

std::size_t StillSignature(const SceneView& view, const Mat4& sunViewProjection) {
    std::size_t signature = 0;
    Mix(signature, sunViewProjection);
    for (const DrawItem& item : view.items) {
        if (item.shadow != DrawItem::Shadow::Still) continue;
        Mix(signature, reinterpret_cast<std::uintptr_t>(item.mesh.get()));
        Mix(signature, item.matrix);
        Mix(signature, item.bounds);
    }
    return signature;
}

}  // namespace

ShadowMap::ShadowMap(const Quality& quality)
    : reach_(quality.shadowReach),
      stillProgram_(kFrameBlock, kVertex, kFragment),
      movingProgram_(std::string(kFrameBlock) + "#define MOVING\n", kVertex, kFragment),
      still_(GL_DEPTH_COMPONENT16, Size(quality.shadowMapSide)),
      moving_(GL_DEPTH_COMPONENT16, Size(quality.shadowMapSide / 2)) {}

void ShadowMap::draw(const SceneView& view, Meshes& meshes) {
    const std::size_t signature = StillSignature(view, sunViewProjection_);
    // Stores the new signature and compares the old one in a single step.
    if (std::exchange(stillSignature_, signature) != signature) drawCasters(view, DrawItem::Shadow::Still, meshes);
    drawCasters(view, DrawItem::Shadow::Moving, meshes);
    glActiveTexture(kStillShadowUnit);
    still_.bindTexture();
    glActiveTexture(kMovingShadowUnit);
    moving_.bindTexture();
    // Other code binds its pictures on the active unit, and would replace a shadow map if this
    // were left out.
    glActiveTexture(kPictureUnit);
}

void ShadowMap::aim(const SceneView& view) {
    const float halfSide = view.shadowDistance * reach_ * AreaScale(view.eye.y);
    // With a half side of 100 and the eye at a height of 10 the focus lies 45 ahead; a high camera
    // pushes it farther.
    const float ahead = std::max(halfSide * 0.45f, view.eye.y * 1.2f);
    focus_ = horizontal(view.eye + view.forward * ahead);
    // The area stays put for as long as the circle of shadows fits into it.
    const float slack = halfSide * (1 - (2 * kFadeRadius));
    // The exchange stands first so that halfSide_ is updated every time. With a half side of 100
    // the focus may stray 20 from the centre, as the fade circle takes up the other 80.
    if (std::exchange(halfSide_, halfSide) != halfSide || distance(focus_, centre_) > slack) centre_ = focus_;

    const Quat intoSunView = inverse(Quat::lookRotation(-view.toSun));
    // Moving by whole texels keeps the edges of shadows from crawling.
    const Vec3 texels = intoSunView * centre_ / texelSize();
    // texelSize() depends on halfSide_, so this has to follow its update. A half side of 100 on a
    // map of 2048 makes a texel about 0.1 metres.
    const Vec3 middle = Vec3{std::round(texels.x), std::round(texels.y), std::round(texels.z)} * texelSize();
    const Vec3 half = Vec3{1, 1, kHalfDepth} * halfSide_;
    sunViewProjection_ = Mat4::orthographic(middle - half, middle + half) * Mat4::trs({}, intoSunView);

    const Vec3 subject = lookUpMatrix().transformPoint(view.eye + view.forward * kSubjectDistance);
    // Dividing by the area's full side turns metres into texture coordinates: 5 metres in an area
    // 200 wide are 0.025.
    lens_ = {subject.x, subject.y, kLensRadius * AreaScale(view.eye.y) / (2 * halfSide_)};
}

void ShadowMap::drawCasters(const SceneView& view, DrawItem::Shadow kind, Meshes& meshes) const {
    const bool still = kind == DrawItem::Shadow::Still;
    (still ? still_ : moving_).drawInto();
    glClear(GL_DEPTH_BUFFER_BIT);
    const Program& program = still ? stillProgram_ : movingProgram_;
    program.use();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the casters slightly away from the sun, so that lit surfaces do not shadow
    // themselves.
    glPolygonOffset(1.5f, 2);
    const Frustum area(sunViewProjection_);
    for (const DrawItem& item : view.items) {
        if (item.shadow != kind || !area.touches(item.bounds)) continue;
        const mat4 matrix = ToGlm(item.matrix);
        program.setValues({&matrix[0], 4});
        for (std::size_t i = 0; i < std::min(item.materials.size(), item.mesh->subMeshes.size()); ++i) {
            const MaterialPtr& material = item.materials[i];
            // Cutout and blended materials cast no shadow.
            if (!material || material->blend != Material::Blend::Opaque) continue;
            SetEnabled(GL_CULL_FACE, !material->twoSided);
            meshes.draw(item, i);
        }
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

Mat4 ShadowMap::lookUpMatrix() const {
    // Halves and shifts clip space, so that -1..1 becomes 0..1 on all three axes.
    return Mat4::trs(kOne / 2, {}, kOne / 2) * sunViewProjection_;
}

}  // namespace velmora::gl
