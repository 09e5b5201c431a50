#pragma once

namespace velmora {

class GameObject;
class Resources;
class Skater;
class SkaterEdit;

/// Serves the person models, the wardrobe and their textures: "Prefab/chara/", "Texture/persons/", "Texture/heads/",
/// "Texture/tops/", "Texture/pants/", "Texture/shoes/" and "Texture/decks/".
void RegisterFigures(Resources& resources);

/// Gives the object of `skater` its look: the `SkaterEdit`, its two part states and the man in the default outfit.
SkaterEdit& AddLook(Skater& skater);

/// The same for the outfit preview, which has no rider. Call `SetSkater` on it before dressing it.
SkaterEdit& AddPreviewLook(GameObject& preview);

}  // namespace velmora
