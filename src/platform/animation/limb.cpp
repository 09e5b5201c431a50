/*
 * Places a two-bone limb by solving the triangle of root, hinge and end, whose three sides are
 * known once the reach is clamped.
 */
#include "platform/animation/limb.h"

namespace velmora {
namespace {

/// The shortest that a limb folds, as a share of its length.
constexpr float kTightestFold = 0.2f;

Quat BoneAlong(Vec3 direction, Vec3 hingeAxis) {
    return Quat::lookRotation(cross(direction, hingeAxis), -direction);
}

}  // namespace

LimbPose Reach(const Limb& limb, Vec3 root, Vec3 target, Vec3 pole) {
    const float upper = limb.upperLength;
    const float lower = limb.lowerLength;
    const float span = std::clamp(distance(root, target), (upper + lower) * kTightestFold, upper + lower);
    const Vec3 line = normalized(target - root);
    const Vec3 outward = normalized(pole - line * dot(pole, line));

    // The law of cosines gives how far along the line the hinge lies: two bones of 0.5 and a span
    // of 0.8 put it 0.4 along and 0.3 outward.
    const float along = (span * span + upper * upper - lower * lower) / (2 * span);
    const Vec3 hinge = root + line * along + outward * std::sqrt(std::max(upper * upper - along * along, 0.0f));
    const Vec3 end = root + line * span;
    const Vec3 hingeAxis = cross(outward, line) * limb.bendSide;
    return {BoneAlong(hinge - root, hingeAxis), hinge, BoneAlong(end - hinge, hingeAxis), end};
}

}  // namespace velmora
