#pragma once

namespace velmora::gl {

/// What the graphics device can afford.
struct Quality {
    /// 0 smooths the edges of the finished picture instead.
    int samples;
    int shadowMapSide;
    /// Of the shadows' reach, against the camera's wish.
    float shadowReach;
    bool wideShadowFilter;
    /// 1 is plain trilinear filtering.
    float anisotropy;
};

/// For the current context: less where the processor does the drawing.
Quality ChooseQuality();

}  // namespace velmora::gl
