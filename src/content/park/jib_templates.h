#pragma once

namespace velmora {

class Resources;

/// Serves the template of every kind of park object, and the textures of their materials and of the grounds.
void RegisterParkObjects(Resources& resources);

}  // namespace velmora
