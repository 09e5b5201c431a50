#pragma once

#include "platform/render/gl/meshes.h"
#include "platform/render/gl/quality.h"

namespace velmora::gl {

/// What the sun sees, in two maps. That of still things covers the ground ahead of the camera, and is drawn only
/// when they or the area change. That of moving things is drawn every frame through a magnifying lens, so that the
/// rider in front of the camera gets a fine shadow and those far away a coarse one.
class ShadowMap {
public:
    explicit ShadowMap(const Quality& quality);

    /// Chooses the area; it comes before the frame block is filled.
    void aim(const SceneView& view);
    void draw(const SceneView& view, Meshes& meshes);

    /// From the world to the still map's texture coordinates and depth.
    Mat4 lookUpMatrix() const;
    /// In metres.
    float texelSize() const { return 2 * halfSide_ / static_cast<float>(still_.size().x); }
    /// Still shadows fade out toward a circle about this point, which follows the camera smoothly.
    Vec3 focus() const { return focus_; }
    /// The circle's radius in texture coordinates.
    static constexpr float kFadeRadius = 0.4f;
    /// The lens's middle and the distance from it that takes half of the moving map, in the same coordinates.
    vec3 lens() const { return lens_; }

private:
    void drawCasters(const SceneView& view, DrawItem::Shadow kind, Meshes& meshes) const;

    float reach_;
    Program stillProgram_;
    Program movingProgram_;
    Target still_;
    Target moving_;
    Vec3 focus_;
    Vec3 centre_;
    vec3 lens_{0};
    float halfSide_ = 0;
    Mat4 sunViewProjection_;
    std::size_t stillSignature_ = 0;
};

}  // namespace velmora::gl
