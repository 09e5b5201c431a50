#pragma once

#include "platform/math/quat.h"
#include "platform/physics/rigidbody.h"

namespace velmora {

/// How far a bone may turn from its pose at rest, in degrees, about the x, y and z axes of the bone's own space.
/// The range about y must stay within +-85; an axis whose two ends are equal is locked.
struct JointLimits {
    Vec3 lower{-30, -30, -30};
    Vec3 upper{30, 30, 30};
};

/// Hangs the tumbling Rigidbody on its object from another one, by this object's origin. It holds while both
/// bodies tumble.
class Joint : public Component {
public:
    /// The pose of the two bodies when the joint wakes is their pose at rest.
    Joint(Rigidbody& connected, JointLimits limits) : connected_(connected), limits_(limits) {}

    const Rigidbody* connected() const { return connected_.get(); }
    const JointLimits& limits() const { return limits_; }
    /// This object's rotation at rest, in the space of the connected body.
    Quat restRotation() const { return restRotation_; }

    void awake() override;

private:
    Ref<Rigidbody> connected_;
    JointLimits limits_;
    Quat restRotation_;
};

}  // namespace velmora
