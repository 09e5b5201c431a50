#pragma once

#include "platform/render/gl/objects.h"
#include "platform/render/scene_view.h"

namespace velmora::gl {

class ShadowMap;

/// The shaders' declaration of what holds for a whole view.
extern const char* const kFrameBlock;

/// Fills `buffer` with that block and binds it. `shadows` is null for a view without them.
void UploadFrameBlock(const Buffer& buffer, const SceneView& view, const ShadowMap* shadows);

}  // namespace velmora::gl
