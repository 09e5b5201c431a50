#pragma once

#include <vector>

#include "platform/render/gl/meshes.h"
#include "platform/render/gl/quality.h"

namespace velmora::gl {

/// What the sun sees of the ground ahead of the camera. Still things are drawn into it only when they or the
/// area change; each frame merely wipes the patches where moving things were, and draws those anew.
class ShadowMap {
public:
    explicit ShadowMap(const Quality& quality);

    void update(const SceneView& view, Meshes& meshes);
    /// Riders take the shadows of still things only: the map is too coarse for those of their own limbs.
    void bind(bool stillOnly) const;

    /// From the world to texture coordinates and depth.
    Mat4 lookUpMatrix() const;
    /// In metres.
    float texelSize() const { return 2 * halfSide_ / static_cast<float>(still_.size().x); }
    /// Shadows fade out toward a circle about this point, which follows the camera smoothly.
    Vec3 focus() const { return focus_; }
    /// The circle's radius in texture coordinates.
    static constexpr float kFadeRadius = 0.4f;

private:
    void aim(const SceneView& view);
    void drawCasters(const SceneView& view, DrawItem::Shadow kind, Meshes& meshes) const;
    Region regionOf(const Bounds& bounds) const;

    float reach_;
    Program program_;
    Target still_;
    Target all_;
    Vec3 focus_;
    Vec3 centre_;
    float halfSide_ = 0;
    Mat4 sunViewProjection_;
    std::size_t stillSignature_ = 0;
    /// Where `all_` differs from `still_`.
    std::vector<Region> marked_;
};

}  // namespace velmora::gl
