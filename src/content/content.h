#pragma once

namespace velmora {

class Resources;

/// Makes the two scenes, and every template, model, texture, clip and sound, available by path. Nothing is built yet.
void RegisterContent(Resources& resources);

}  // namespace velmora
