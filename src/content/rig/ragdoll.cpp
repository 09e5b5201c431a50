/*
 * Prepares a limp version of the person and the scooter on the rig's existing bones. AddRagdoll
 * walks kParts, gives each bone a capsule and a body, and joins it to the nearest body above; the
 * scooter follows without a joint. The bodies stay passive until other code switches them over.
 */
#include "content/rig/ragdoll.h"

#include <array>

#include "content/rig/rig.h"
#include "content/rig/skeleton.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"

namespace velmora {
namespace {

/// A capsule along the bone's y, between two heights in the bone's space.
struct BodyPart {
    Bone bone;
    float mass;
    float radius;
    float bottom, top;
    JointLimits limits{};
};

// Elbows and knees are hinges that bend about x in opposite directions, and neither goes past
// straight.
constexpr JointLimits kElbow{{-135, 0, 0}, {0, 0, 0}};
constexpr JointLimits kKnee{{0, 0, 0}, {135, 0, 0}};
constexpr JointLimits kShoulder{{-110, -60, -60}, {50, 60, 60}};

// Parents must stand before their children, because a joint looks for a body that already exists.
// A forearm listed before its upper arm would be tied to a body further up.
constexpr std::array<BodyPart, 11> kParts{{
    {Bone::Hips, 12, 0.125f, -0.12f, 0.16f},
    {Bone::Chest, 14, 0.13f, -0.1f, 0.2f, {{-20, -25, -20}, {40, 25, 20}}},
    {Bone::Head, 5, 0.145f, -0.03f, 0.28f, {{-35, -45, -25}, {35, 45, 25}}},
    {Bone::UpperArmL, 2.5f, 0.055f, -0.27f, 0.02f, kShoulder},
    {Bone::ForearmL, 2, 0.05f, -0.33f, 0.02f, kElbow},
    {Bone::UpperArmR, 2.5f, 0.055f, -0.27f, 0.02f, kShoulder},
    {Bone::ForearmR, 2, 0.05f, -0.33f, 0.02f, kElbow},
    {Bone::ThighL, 5, 0.08f, -0.4f, 0.02f, {{-110, -25, -40}, {20, 25, 15}}},
    {Bone::ShinL, 4, 0.075f, -0.44f, 0.02f, kKnee},
    {Bone::ThighR, 5, 0.08f, -0.4f, 0.02f, {{-110, -25, -15}, {20, 25, 40}}},
    {Bone::ShinR, 4, 0.075f, -0.44f, 0.02f, kKnee},
}};

constexpr float kScooterMass = 4;
/// Too thin to stay standing.
constexpr Vec3 kScooterSize{0.03f, kBarCentre.y, 0.74f};
/// Limp limbs come to rest instead of rolling on.
constexpr float kDrag = 0.4f;

GameObject& ObjectOf(const Rig& rig, Bone bone) {
    return rig.bones[BoneIndex(bone)]->object();
}

void AddBody(Rig& rig, Collider& collider, float mass) {
    collider.setEnabled(false);
    auto& body = collider.object().add<Rigidbody>(mass, Rigidbody::Motion::Tumbling);
    body.setKinematic(true);
    body.useGravity = false;
    body.drag = kDrag;
    // The two lists grow together, so one index means the same part in both.
    rig.ragdollBodies.emplace_back(body);
    rig.ragdollColliders.emplace_back(collider);
}

void AddPart(Rig& rig, const BodyPart& part) {
    GameObject& bone = ObjectOf(rig, part.bone);
    // A thigh from -0.4 to 0.02 gets its centre at -0.19 and a length of 0.42.
    const Vec3 centre = kUp * ((part.bottom + part.top) / 2);
    AddBody(rig, bone.add<CapsuleCollider>(part.radius, part.top - part.bottom, CapsuleCollider::Axis::Y, centre),
            part.mass);
    // The search starts at the parent, since the bone itself has just been given a body. The hips
    // are the top of the chain and have nothing to be joined to.
    if (part.bone != Bone::Hips) bone.add<Joint>(*bone.parent()->getInParent<Rigidbody>(), part.limits);
}

}  // namespace

void AddRagdoll(Rig& rig) {
    for (const BodyPart& part : kParts) AddPart(rig, part);
    // Measured from the bar, the centre lies half the box's height below it, so the box reaches
    // from the bar down to height 0.
    const Vec3 centre = kUp * (kScooterSize.y / 2) - kBarCentre;
    AddBody(rig, ObjectOf(rig, Bone::Scooter).add<BoxCollider>(kScooterSize, centre), kScooterMass);
}

}  // namespace velmora
