#pragma once

#include "platform/math/quat.h"

namespace velmora {

/// Two bones with a hinge between them. At rest both run along -y and the hinge lies along x.
struct Limb {
    float upperLength;
    float lowerLength;
    /// 1 when the hinge points to +z as the limb bends, like a knee; -1 for an elbow.
    float bendSide;
};

struct LimbPose {
    Quat upper;
    Vec3 hinge;
    Quat lower;
    Vec3 end;
};

/// Reaches from `root` to `target`, or as near to it as the limb can, with the hinge turned toward `pole`.
LimbPose Reach(const Limb& limb, Vec3 root, Vec3 target, Vec3 pole);

}  // namespace velmora
