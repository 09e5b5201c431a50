#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/matrix.h"

namespace velmora {

/// The one skeleton of every figure and its scooter. A value is the bone's place in a skinned mesh's bone list.
enum class Bone : std::uint8_t {
    Root,
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    UpperArmL,
    ForearmL,
    HandL,
    UpperArmR,
    ForearmR,
    HandR,
    ThighL,
    ShinL,
    FootL,
    ThighR,
    ShinR,
    FootR,
    Scooter,
    Bar,
    FrontWheel,
    Deck,
    RearWheel,
};
inline constexpr int kBoneCount = 23;

constexpr int BoneIndex(Bone bone) {
    return static_cast<int>(bone);
}

// At rest the figure stands on y = 0, faces +z and has its left side at -x. It is 1.6 tall, with the skull centred
// on `kHeadCentre`. The legs hang straight down, and the arms are straight and spread from the body.
inline constexpr Vec3 kHeadCentre{0, 1.455f, 0.01f};
inline constexpr float kArmSpread = 40;  ///< Degrees from hanging.
inline constexpr float kUpperArmLength = 0.25f;
inline constexpr float kForearmLength = 0.23f;
inline constexpr float kThighLength = 0.37f;
inline constexpr float kShinLength = 0.35f;

/// A hand is a loose fist with the thumb toward +z and the palm toward the body. What it holds runs along z through
/// this point of the hand bone's space.
inline constexpr Vec3 kFistCentre{0, -0.06f, 0};
/// The sole under the ball of the foot, in the foot bone's space. The heel ends at z = -0.06, the toe at 0.17.
inline constexpr Vec3 kBallOfFoot{0, -0.08f, 0.1f};

// The scooter stands on y = 0, midway between its wheels. The bar and the deck both turn about the steering axis,
// which runs from the front axle to the middle of the crossbar.
inline constexpr float kWheelRadius = 0.065f;
inline constexpr float kDeckTop = 0.09f;
inline constexpr Vec3 kFrontAxle{0, kWheelRadius, 0.34f};
inline constexpr Vec3 kRearAxle{0, kWheelRadius, -0.34f};
inline constexpr Vec3 kBarCentre{0, 0.86f, 0.26f};
/// From the middle of the crossbar to the middle of a grip.
inline constexpr float kGripOffset = 0.22f;

/// A bone at rest, in the model's space. Only the arms are turned, so that every limb runs along its bone's -y.
struct BoneRest {
    std::string_view name;
    Bone parent;  ///< Comes earlier in the list; the root names itself.
    Vec3 position;
    Quat rotation{};
};

BoneRest RestOf(Bone bone);

/// For `Mesh::bindPoses` of a mesh that is modelled round the skeleton at rest.
std::vector<Mat4> BindPoses();

}  // namespace velmora
