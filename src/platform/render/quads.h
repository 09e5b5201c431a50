#pragma once

#include "platform/render/scene_view.h"

namespace velmora {

/// A parallelogram, by its middle and the ways to its right and top sides.
struct Quad {
    Vec3 middle;
    Vec3 toRight;
    Vec3 toTop;
    Vec2 uvMin{0, 0};
    Vec2 uvMax{1, 1};
    Color color{1, 1, 1, 1};
};

/// Particles, lines and letters are meshes of quads, made anew for every picture.
DrawItem QuadsItem(std::span<const Quad> quads, const MaterialPtr& material, const Mat4& matrix = {});

}  // namespace velmora
