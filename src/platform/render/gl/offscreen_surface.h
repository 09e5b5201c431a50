#pragma once

#include <memory>

#include "platform/render/surface.h"

namespace velmora::gl {

/// Needs no display server. Throws std::runtime_error when the machine has no OpenGL ES 3.
std::unique_ptr<Surface> MakeOffscreenSurface();

}  // namespace velmora::gl
