#pragma once

#include <string_view>

namespace velmora {

class Resources;

inline constexpr std::string_view kThinShoesPath = "Prefab/chara/shoes_thin";

/// Serves the person models and the wardrobe under "Prefab/chara/", and their textures. A model comes in the colours
/// of the default outfit.
void RegisterFigures(Resources& resources);

}  // namespace velmora
