#pragma once

namespace velmora {

class GameObject;
class Scene;

/// Adds the object "splash", which plays where a rider falls into water.
void BuildSplash(Scene& scene);

/// Gives a rider its grind sparks, its bump flash and the gacha's fireworks.
void AddRiderEffects(GameObject& rider);

}  // namespace velmora
