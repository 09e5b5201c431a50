#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/render/daylight.h"
#include "platform/render/font.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace velmora {

struct PosedVertex {
    Vec3 position;
    Vec3 normal;
};

/// One mesh in one place. What it points to belongs to its Renderable, and lasts for the picture.
struct DrawItem {
    /// The shadows of still things are kept from frame to frame.
    enum class Shadow { None, Still, Moving };

    MeshPtr mesh{};
    std::span<const MaterialPtr> materials{};
    Mat4 matrix;
    /// In the world.
    Bounds bounds{};
    /// Takes the place of the mesh's positions and normals.
    std::span<const PosedVertex> posed{};
    /// The triangles are turned inside out by a negative scale.
    bool mirrored = false;
    Shadow shadow = Shadow::None;
    /// Below 1 its surfaces are blended as if they were see-through. Its shadow stays whole.
    float opacity = 1;
    /// Set when the mesh's texture coordinates point into the glyph atlas.
    const TextStyle* lettering = nullptr;
    bool glows = false;
    bool selected = false;
};

/// Everything that one picture of the scene shows, with no more ties to the scene.
struct SceneView {
    Mat4 viewProjection;
    Vec3 eye;
    Vec3 forward{0, 0, 1};
    /// None shows the sky.
    std::optional<Color> background{};

    Daylight daylight{};
    Vec3 toSun{0, 1, 0};
    /// 0 draws no shadows.
    float shadowDistance = 0;

    std::vector<DrawItem> items{};
};

/// The space that a camera, or the sun, sees.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);
    /// May be true for a box that just misses a corner.
    bool touches(const Bounds& bounds) const;

private:
    struct Plane {
        Vec3 normal;
        float offset;
    };
    std::array<Plane, 6> planes_;
};

}  // namespace velmora
