/*
 * Creates a person's bone objects and drives them from animation clips. The player hands channel
 * values to BonePoser, which solves them into a pose in the model's space, turns the wheels by the
 * distance travelled, and writes local transforms to the bones. The wheel angle is kept from one
 * call to the next.
 */
#include "content/rig/rig.h"

#include "content/clips/clips.h"
#include "content/rig/ragdoll.h"
#include "content/rig/solver.h"
#include "content/rig/stance.h"
#include "platform/animation/animation_player.h"
#include "platform/animation/clip.h"
#include "platform/scene/application.h"

namespace velmora {
namespace {

Placement RestPlacement(Bone bone) {
    return {RestOf(bone).position, RestOf(bone).rotation};
}

std::vector<Ref<Transform>> CreateBones(GameObject& model) {
    std::vector<Ref<Transform>> bones;
    for (int i = 0; i < kBoneCount; ++i) {
        const auto bone = static_cast<Bone>(i);
        const BoneRest rest = RestOf(bone);
        // A parent must have a lower number in `Bone` than its children, or it would not exist yet
        // here.
        GameObject& parent = bone == Bone::Root ? model : bones[BoneIndex(rest.parent)]->object();
        // Rest placements share one space, so the parent's is taken out: an unrotated parent at
        // height 1 and a child at 1.4 give 0.4.
        const Placement local = inverse(RestPlacement(rest.parent)) * RestPlacement(bone);
        bones.emplace_back(parent.createChild(std::string(rest.name)).transform());
        bones.back()->setLocalPose(local.position, local.rotation);
    }
    return bones;
}

/// Turns the channels of the clips into the bones' transforms.
class BonePoser {
public:
    BonePoser(std::shared_ptr<const ClipSet> clips, std::vector<Ref<Transform>> bones)
        : clips_(std::move(clips)), bones_(std::move(bones)) {}

    void operator()(std::span<const float> channels) {
        SkeletonPose pose = Solve(StanceOf(*clips_, channels));
        // Done before the loop, which turns the pose into local transforms, so that the wheels'
        // spin is included.
        rollWheels(pose);
        bones_.front()->setLocalPose(pose.front().position, pose.front().rotation);
        for (int i = 1; i < kBoneCount; ++i) {
            const Placement local = inverse(pose[BoneIndex(RestOf(static_cast<Bone>(i)).parent)]) * pose[i];
            bones_[i]->setLocalPose(local.position, local.rotation);
        }
    }

private:
    void rollWheels(SkeletonPose& pose) {
        const Transform& model = *bones_.front()->parent();
        // Distance along the model's forward since the last call. Sideways and vertical movement
        // count for nothing, and riding backwards gives a negative value.
        const float rolled = dot(model.position() - std::exchange(lastPosition_, model.position()), model.forward());
        // Distance over radius is the angle in radians: one circumference makes 360 degrees.
        // Wrapping keeps the number small, so that it stays precise on long rides.
        wheelAngle_ = signedDegrees(wheelAngle_ + rolled / kWheelRadius * kRadToDeg);
        for (const Bone wheel : {Bone::FrontWheel, Bone::RearWheel}) {
            Quat& rotation = pose[BoneIndex(wheel)].rotation;
            rotation = rotation * Quat::euler(wheelAngle_, 0, 0);
        }
    }

    std::shared_ptr<const ClipSet> clips_;
    std::vector<Ref<Transform>> bones_;
    Vec3 lastPosition_;
    float wheelAngle_ = 0;
};

}  // namespace

Rig BuildRig(GameObject& model) {
    Rig rig;
    rig.bones = CreateBones(model);
    AddRagdoll(rig);
    const auto clips = app().resources().load<ClipSet>(kRiderClips);
    rig.player = model.add<AnimationPlayer>(clips, BonePoser(clips, rig.bones));
    // Comes after AddRagdoll, which needs the bones still at rest.
    rig.player->play("IdleHigh");
    return rig;
}

}  // namespace velmora
