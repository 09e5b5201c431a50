#pragma once

namespace velmora {

class GameObject;
class Resources;
class SkinnedMeshRenderer;
struct Rig;

enum class ScooterDetail { Full, Low };

/// Adds the child "bmx" to a person model: the scooter, skinned to the rig. Its one material takes the deck
/// textures, and starts with the first.
SkinnedMeshRenderer& AddScooter(GameObject& model, const Rig& rig, ScooterDetail detail);

/// Serves the scooter's meshes and "Texture/decks/bike_*".
void RegisterScooter(Resources& resources);

}  // namespace velmora
