#pragma once

#include <vector>

#include "platform/render/material.h"

namespace velmora {

class Resources;

/// A ground's texture covers this many metres.
inline constexpr float kGroundTileSize = 8;

/// The material catalogue, by id, without its textures.
std::vector<MaterialPtr> MakeJibMaterials();

/// Serves the textures of the catalogue and of the grounds.
void RegisterParkSurfaces(Resources& resources);

}  // namespace velmora
