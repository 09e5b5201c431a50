#pragma once

namespace velmora {

class GameObject;
class Resources;
class SkinnedMeshRenderer;
struct Rig;

enum class ScooterDetail { Full, Low };

/// Adds the child "bmx" to a person model: the scooter, skinned to the rig. The first material of the full one takes
/// the deck textures; the low-detail one has its colours built in.
SkinnedMeshRenderer& AddScooter(GameObject& model, const Rig& rig, ScooterDetail detail);

/// Serves the scooter's meshes and "Texture/decks/bike_*".
void RegisterScooter(Resources& resources);

}  // namespace velmora
