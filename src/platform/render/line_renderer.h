#pragma once

#include <vector>

#include "platform/render/renderable.h"

namespace velmora {

/// A ribbon through points of the world, turned toward the camera.
class LineRenderer : public Renderable {
public:
    std::vector<Vec3> points;
    /// In metres.
    float width = 0.1f;
    /// The texture's u counts metres along the line.
    MaterialPtr material;

    std::optional<DrawItem> drawItem(const SceneView& view) override;
};

}  // namespace velmora
