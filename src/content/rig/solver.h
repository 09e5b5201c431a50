#pragma once

#include <array>

#include "content/rig/skeleton.h"

namespace velmora {

struct Stance;

/// A place and a rotation.
struct Placement {
    Vec3 position;
    Quat rotation;

    Vec3 operator*(Vec3 point) const { return position + rotation * point; }
    Placement operator*(const Placement& child) const { return {*this * child.position, rotation * child.rotation}; }
};

inline Placement inverse(const Placement& placement) {
    return {inverse(placement.rotation) * -placement.position, inverse(placement.rotation)};
}

/// Every bone in the model's space, in the order of `Bone`.
using SkeletonPose = std::array<Placement, kBoneCount>;

/// Places the scooter and the trunk, then bends the limbs to where the hands and feet belong. A trunk that is too far
/// from a grip or the deck is drawn toward it.
SkeletonPose Solve(const Stance& stance);

}  // namespace velmora
