/*
 * Holds the rest pose of the skeleton as one constant table, filled in the order of `Bone`, so
 * that a bone's index finds its row. `RestOf` reads single rows, and `BindPoses` turns the whole
 * table into matrices for skinning. Positions are in model space, not relative to the parent.
 */
#include "content/rig/skeleton.h"

#include <array>

namespace velmora {
namespace {

constexpr float kLeftSide = -1;
constexpr float kRightSide = 1;
constexpr Vec3 kShoulder{0.165f, 1.225f, 0};
constexpr Vec3 kHipJoint{0.085f, 0.8f, 0};

// `along` is the distance from the shoulder down the spread arm. For the right forearm, 0.25 at 40
// degrees moves the joint from (0.165, 1.225) to about (0.326, 1.03).
BoneRest ArmBone(std::string_view name, Bone parent, float side, float along) {
    const Quat spread = Quat::euler(0, 0, side * kArmSpread);
    return {name, parent, kShoulder * Vec3{side, 1, 1} + spread * kDown * along, spread};
}

// The ankle ends up at 0.8 - 0.37 - 0.35 = 0.08, just the height that puts the sole on y = 0.
BoneRest LegBone(std::string_view name, Bone parent, float side, float along) {
    return {name, parent, kHipJoint * Vec3{side, 1, 1} + kDown * along};
}

std::array<BoneRest, kBoneCount> MakeSkeleton() noexcept {
    using enum Bone;
    // Scooter, Bar and Deck share one origin on the steering axis, so bar and deck can turn about
    // it without shifting.
    return {{
        {"Root", Root, {}},
        {"Hips", Root, {0, 0.84f, 0}},
        {"Spine", Hips, {0, 0.94f, 0}},
        {"Chest", Spine, {0, 1.08f, 0}},
        {"Neck", Chest, {0, 1.27f, 0}},
        {"Head", Neck, {0, 1.33f, 0}},
        ArmBone("UpperArmL", Chest, kLeftSide, 0),
        ArmBone("ForearmL", UpperArmL, kLeftSide, kUpperArmLength),
        ArmBone("HandL", ForearmL, kLeftSide, kUpperArmLength + kForearmLength),
        ArmBone("UpperArmR", Chest, kRightSide, 0),
        ArmBone("ForearmR", UpperArmR, kRightSide, kUpperArmLength),
        ArmBone("HandR", ForearmR, kRightSide, kUpperArmLength + kForearmLength),
        LegBone("ThighL", Hips, kLeftSide, 0),
        LegBone("ShinL", ThighL, kLeftSide, kThighLength),
        LegBone("FootL", ShinL, kLeftSide, kThighLength + kShinLength),
        LegBone("ThighR", Hips, kRightSide, 0),
        LegBone("ShinR", ThighR, kRightSide, kThighLength),
        LegBone("FootR", ShinR, kRightSide, kThighLength + kShinLength),
        {"Scooter", Root, kBarCentre},
        {"Bar", Scooter, kBarCentre},
        {"FrontWheel", Bar, kFrontAxle},
        {"Deck", Scooter, kBarCentre},
        {"RearWheel", Deck, kRearAxle},
    }};
}

const std::array<BoneRest, kBoneCount> kSkeleton = MakeSkeleton();

}  // namespace

BoneRest RestOf(Bone bone) {
    return kSkeleton[BoneIndex(bone)];
}

std::vector<Mat4> BindPoses() {
    std::vector<Mat4> poses;
    poses.reserve(kBoneCount);
    // The inverse takes a vertex from model space into the bone's own space at rest, ready for the
    // bone's current placement.
    for (const BoneRest& bone : kSkeleton) poses.push_back(inverse(Mat4::trs(bone.position, bone.rotation)));
    return poses;
}

}  // namespace velmora
