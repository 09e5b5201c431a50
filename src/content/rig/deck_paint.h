#pragma once

#include <string_view>

#include "platform/math/vector.h"
#include "platform/render/texture.h"

namespace velmora {

/// The parts of a deck texture, which colours the whole scooter.
enum class DeckPatch { GripTape, Underside, Stem, Wheel, Paint, Steel, Rubber };

/// Texture coordinates, a little inside what is painted so that distant scooters keep their colours apart.
struct DeckPatchArea {
    Vec2 from;
    Vec2 to;
};
DeckPatchArea AreaOf(DeckPatch patch);

/// Null for a name that is none of the ten colours.
TexturePtr DeckTexture(std::string_view colorName);

}  // namespace velmora
