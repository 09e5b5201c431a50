#pragma once

#include "content/figures/sculptor.h"

namespace velmora {

// The measurements that bodies and clothes share. Limbs are those of the right side.

/// How far the trunk's slices are from being ellipses.
inline constexpr float kTrunkSquareness = 0.2f;
inline constexpr float kNeckline = 1.283f;
// Along the arm.
inline constexpr float kShoulderTop = 0.062f;
inline constexpr float kElbow = -kUpperArmLength;
inline constexpr float kWrist = kElbow - kForearmLength;

/// The bare trunk, from the neckline to the seat.
Profile TrunkProfile(int sex);
/// The bare arm in `ArmSpace`, from the top of the shoulder to the wrist.
Profile ArmProfile(int sex);
/// The bare leg, from the thigh to the ankle.
Profile LegProfile(int sex);

/// The shoulder joint is its origin, and the arm runs along its -y.
Mat4 ArmSpace();
Mat4 SpaceOf(Bone bone);

/// A point `lift` above the scalp: `degrees` round the head as on a `Ring`, and `fromCrown` degrees down from its top.
Vec3 ScalpPoint(float degrees, float fromCrown, float lift = 0);
/// The level slice of the skull that `ScalpPoint` lies on.
Ring ScalpRing(float fromCrown, float lift = 0);

/// From the neck down to the feet. Whatever is worn bends with these too, so layers stay in their order.
BoneWeights BodyWeights(Vec3 point);
BoneWeights ArmWeights(Vec3 point);
/// With the head, but lying on the shoulders below it: the neck, long hair, a hood.
BoneWeights NeckWeights(Vec3 point);

}  // namespace velmora
