#pragma once

#include <string>
#include <string_view>

namespace velmora {

class Resources;

inline constexpr std::string_view kThinShoesPath = "Prefab/chara/shoes_thin";

/// Serves the person models and the wardrobe under "Prefab/chara/", and their textures. A model comes in the colours
/// of the default outfit.
void RegisterFigures(Resources& resources);

/// The file in `data/` behind a "Texture/ui/" path: the outfit editor's thumbnails and the default face, which the
/// gallery renders.
std::string OutfitPictureFile(std::string_view path);

}  // namespace velmora
