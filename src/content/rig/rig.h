#pragma once

#include <vector>

#include "platform/scene/ref.h"

namespace velmora {

class AnimationPlayer;
class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// What moves a person model.
struct Rig {
    Ref<AnimationPlayer> player;
    /// In the order of `Bone`; the first is the root bone.
    std::vector<Ref<Transform>> bones;
    /// Twelve, the hip first and the loose scooter last. They start kinematic and without gravity.
    std::vector<Ref<Rigidbody>> ragdollBodies;
    /// Those of the bodies, in the same order. They start disabled.
    std::vector<Ref<Collider>> ragdollColliders;
};

/// Gives a person model its bone objects, its jointed ragdoll, and an animation player that knows every clip and
/// starts in the idle one.
Rig BuildRig(GameObject& model);

}  // namespace velmora
