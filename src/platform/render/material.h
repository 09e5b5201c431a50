#pragma once

#include <memory>
#include <string>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/render/texture.h"

namespace velmora {

/// How a surface looks. Every field may change at any time. Colours are as they appear on the screen: a
/// level surface in the sun shows about its own colour.
struct Material {
    enum class Mapping {
        /// The mesh's texture coordinates as they are.
        Stretch,
        /// The mesh's coordinates are metres along its surface, and stay metres however the object is
        /// scaled. `tiling` is then repeats per metre.
        Metres,
    };
    enum class Blend {
        Opaque,
        /// Holes where the alpha is below one half: fences, leaves. Only Opaque casts a shadow.
        Cutout,
        /// Blended by alpha, far to near.
        Transparent,
        Additive,
    };

    std::string name{};
    /// None is plain white, and cheaper to draw.
    TexturePtr mainTexture{};
    Vec2 tiling{1, 1};
    /// Added to the texture coordinates after the tiling.
    Vec2 offset{0, 0};
    Mapping mapping = Mapping::Stretch;

    Color color{1, 1, 1, 1};
    /// Added whatever the light, multiplied by the texture.
    Color emission{0, 0, 0, 1};
    /// 0 is matt and cheapest; toward 1 the sun's highlight tightens and the sky is mirrored.
    float gloss = 0;
    /// Neither light nor shadow changes it.
    bool unlit = false;
    /// How much of the distance haze it takes: less than 1 keeps scenery on the horizon visible.
    float haze = 1;

    Blend blend = Blend::Opaque;
    bool twoSided = false;
    /// Markings that lie on another surface: drawn a little nearer than they are, so they never flicker.
    bool decal = false;
    /// Handles and labels: drawn over the rest of the scene.
    bool onTop = false;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace velmora
