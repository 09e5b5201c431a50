#pragma once

#include "platform/render/gl/objects.h"
#include "platform/render/scene_view.h"

namespace velmora::gl {

/// The gradient, the clouds and the glare of the sun, wherever nothing else has been drawn.
class Sky {
public:
    Sky();
    void draw(const SceneView& view) const;

private:
    Program program_;
    TextureObject clouds_;
};

}  // namespace velmora::gl
