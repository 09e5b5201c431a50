#pragma once

#include <optional>

#include "platform/render/gl/objects.h"
#include "platform/render/scene_view.h"

namespace velmora::gl {

/// Carries the drawn scene to its destination, smoothing its edges on the way and adding the bloom of what glows.
class FinishPass {
public:
    FinishPass();

    void draw(const SceneView& view, const Target& scene, GLuint destination, bool smoothEdges);

private:
    /// The bloom is worked out at a quarter of the size, back and forth between two targets.
    struct BloomTargets {
        Target glow;
        Target halfBlurred;
    };
    const Target& blurGlow(const Target& scene);

    Program smooth_;
    Program copy_;
    Program extract_;
    Program blur_;
    std::optional<BloomTargets> bloom_;
};

}  // namespace velmora::gl
