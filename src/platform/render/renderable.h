#pragma once

#include <optional>

#include "platform/render/scene_view.h"
#include "platform/scene/component.h"

namespace velmora {

/// A component that shows something. It is drawn while it is enabled, its object is active and its layer is
/// in the camera's mask. On the layer Glow it blooms; on TransparentFX it is outlined as the selection.
class Renderable : public Component {
public:
    /// What to draw for `view`, if anything.
    virtual std::optional<DrawItem> drawItem(const SceneView& view) = 0;

    /// Below 1 it is drawn see-through, blended over what lies behind it, and casts its shadow as before.
    float opacity = 1;

    void awake() override;
};

}  // namespace velmora
