#pragma once

namespace velmora {

/// An OpenGL ES 3.0 context for the renderer to draw with: a window's, or one that needs no display.
class Surface {
public:
    Surface() = default;
    virtual ~Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    /// Several games may draw in one process, so this comes before every use.
    virtual void makeCurrent() = 0;
};

}  // namespace velmora
