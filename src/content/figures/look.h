#pragma once

namespace velmora {

class GameObject;
class Skater;
class SkaterEdit;

/// Gives the object of `skater` its look: the `SkaterEdit`, its two part states and the man in the default outfit.
SkaterEdit& AddLook(Skater& skater);

/// The same for the outfit preview, which has no rider. Call `SetSkater` on it before dressing it.
SkaterEdit& AddPreviewLook(GameObject& preview);

}  // namespace velmora
