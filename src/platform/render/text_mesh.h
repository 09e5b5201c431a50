#pragma once

#include <string>

#include "platform/render/renderable.h"

namespace velmora {

/// One line of text in the world, centred on its object. It runs along the object's x axis, so it reads
/// rightly to someone who looks along the object's z axis, and mirrored from the other side.
class TextMesh : public Renderable {
public:
    std::string text;
    /// Sizes are metres.
    TextStyle style{.size = 0.3f, .weight = FontWeight::Bold, .outlineWidth = 0.025f};
    /// Drawn over the rest of the scene.
    bool onTop = false;

    std::optional<DrawItem> drawItem(const SceneView& view) override;

private:
    MaterialPtr material_ = std::make_shared<Material>();
};

}  // namespace velmora
