#pragma once

#include <optional>

#include "platform/render/gl/finish_pass.h"
#include "platform/render/gl/overlay_pass.h"
#include "platform/render/gl/scene_pass.h"

namespace velmora::gl {

/// Everything that one game keeps on the graphics device. Its context must be current whenever it is made,
/// used or destroyed.
class Device {
public:
    /// Without a window, frames go to a screen in memory.
    Device(GlyphAtlas& glyphs, bool hasWindow);

    void drawFrame(const SceneView& view, const DrawList& overlay);
    /// The frame drawn last.
    Image readFrame() const;
    /// Always multisampled, and the screen stays as it is.
    Image drawPicture(const SceneView& view, Size size);

private:
    GLuint screen() const { return memoryScreen_ ? memoryScreen_->framebuffer() : 0; }

    bool hasWindow_;
    Quality quality_;
    Textures textures_;
    ScenePass scenePass_;
    FinishPass finishPass_;
    OverlayPass overlayPass_;
    Size frameSize_{0, 0};
    std::optional<SceneTarget> frameScene_;
    std::optional<Target> memoryScreen_;
    std::optional<SceneTarget> pictureScene_;
};

}  // namespace velmora::gl
