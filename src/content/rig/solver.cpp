/*
 * Turns a `Stance` into a placement for each bone. The scooter comes first, since the targets of
 * hands and feet are read from its bar and deck; the trunk follows and is pulled into reach, and
 * the limbs are then bent between trunk and targets. The steps share `pose_`, and a bone can be
 * placed only after its parent. Until the last step everything is in the root's space; then the
 * root's own motion is applied to all bones at once.
 */
#include "content/rig/solver.h"

#include "content/rig/stance.h"
#include "platform/animation/limb.h"

namespace velmora {
namespace {

constexpr Limb kArm{kUpperArmLength, kForearmLength, -1};
// The fist lies 0.06 beyond the wrist, so the lower part is 0.29 long here and the whole arm 0.54.
constexpr Limb kArmToFist{kUpperArmLength, kForearmLength - kFistCentre.y, -1};
constexpr Limb kLeg{kThighLength, kShinLength, 1};
/// A limb that holds on stays this much short of straight.
constexpr float kSlack = 0.02f;
// Pulling the trunk toward one target can take it out of reach of another, so the pulls are
// repeated.
constexpr int kReachRounds = 3;
/// The scooter bone carries no mesh, only the ragdoll's body. It leans, so that a scooter let go of falls over.
constexpr float kScooterBodyLean = 12;
constexpr Vec3 kCentreOfMass{0, 0.8f, 0};

/// Where a hinge points while its limb points along `line`; it is carried along as the limb swings from there.
struct Hang {
    Vec3 line;
    Vec3 pole;

    // The rotation that swings the mirrored line onto `direction` also carries the pole. `turn` is
    // multiplied by the side, so one value moves the left and right hinges as mirror images.
    Vec3 poleFor(Quat frame, float side, Vec3 direction, float turn) const {
        const Vec3 mirror{side, 1, 1};
        const Vec3 carried = Quat::fromTo(frame * (line * mirror), direction) * (frame * (pole * mirror));
        return Quat::angleAxis(turn * side, direction) * carried;
    }
};
constexpr Hang kElbowHang{{0.35f, -0.45f, 0.8f}, {0.55f, -0.65f, -0.6f}};
constexpr Hang kKneeHang{{0, -1, 0.1f}, {0.08f, 0.1f, 1}};

struct Side {
    int index;
    float sign;
    Bone upperArm, forearm, hand, thigh, shin, foot;
};
constexpr std::array<Side, 2> kSides{{
    {0, -1, Bone::UpperArmL, Bone::ForearmL, Bone::HandL, Bone::ThighL, Bone::ShinL, Bone::FootL},
    {1, 1, Bone::UpperArmR, Bone::ForearmR, Bone::HandR, Bone::ThighR, Bone::ShinR, Bone::FootR},
}};

// Maps p to pivot + rotation * (p - pivot), so the pivot itself stays in place.
Placement TurnAbout(Vec3 pivot, Quat rotation) {
    return {pivot - rotation * pivot, rotation};
}

/// From its parent's origin to a bone, at rest.
Vec3 OffsetOf(Bone bone) {
    // The difference is along the model's axes, so it serves as a local offset only for a parent
    // that is not turned at rest. Forearms and hands, whose parents are turned, get their places
    // from `Reach` instead.
    return RestOf(bone).position - RestOf(RestOf(bone).parent).position;
}

/// A wrist turns only so far: where the bar lies across it or the wrong way round, the grip slides in the fist.
Quat TurnedToGrip(Quat straight, Vec3 thumbOnBar, float grip) {
    const Vec3 thumb = straight * kForward;
    // With the thumb already along the bar the dot product is 1 and the turn is full. At 0 it is
    // half, and from -0.5 down the wrist stays straight.
    const float comfort = smoothStep(-0.5f, 0.5f, dot(thumb, thumbOnBar));
    return slerp(straight, Quat::fromTo(thumb, thumbOnBar) * straight, grip * comfort);
}

/// Works in the space of the root bone.
class Solver {
public:
    explicit Solver(const Stance& stance)
        : stance_(stance), rider_(TurnAbout(kBarCentre, Quat::euler(0, stance.orbit, 0))) {}

    SkeletonPose solve() {
        placeScooter();
        placeTrunk(rider_ * stance_.hips);
        for (int round = 0; round < kReachRounds; ++round) drawTrunkWithinReach();
        for (const Side& side : kSides) {
            placeArm(side);
            placeLeg(side);
        }
        carryByRoot();
        return pose_;
    }

private:
    Placement& at(Bone bone) { return pose_[BoneIndex(bone)]; }
    Vec3 originOf(Bone bone) { return at(RestOf(bone).parent) * OffsetOf(bone); }
    void attach(Bone bone, Quat turn) { at(bone) = at(RestOf(bone).parent) * Placement{OffsetOf(bone), turn}; }
    /// Where a point of the scooter at rest is now, as part of the deck.
    Vec3 onDeck(Vec3 point) { return at(Bone::Deck) * (point - kBarCentre); }

    void placeScooter() {
        // A negative angle pivots on the rear axle and lifts the front: at -30 degrees the front
        // axle, 0.68 ahead, rises by 0.34. A positive angle lifts the rear about the front axle.
        const Placement wheelie =
            TurnAbout(stance_.wheelie < 0 ? kRearAxle : kFrontAxle, Quat::euler(stance_.wheelie, 0, 0));
        const Vec3 steeringAxis = normalized(kBarCentre - kFrontAxle);
        const Placement flip = TurnAbout(steeringAxis * -stance_.pivot, Quat::euler(stance_.flip, 0, 0));
        // Read from the right: the flip, about a point `pivot` down the steering axis from the
        // crossbar, then the tilt and shift of the bar, then the wheelie.
        at(Bone::Scooter) = wheelie * Placement{kBarCentre + stance_.bars, Quat::euler(stance_.tilt)} * flip;
        attach(Bone::Bar, Quat::angleAxis(stance_.bar, steeringAxis));
        attach(Bone::Deck, Quat::angleAxis(stance_.deck, steeringAxis));
        attach(Bone::FrontWheel, {});
        attach(Bone::RearWheel, {});
        // Must follow the attaching of bar, deck and wheels, which would otherwise inherit the
        // lean.
        at(Bone::Scooter).rotation = at(Bone::Scooter).rotation * Quat::euler(0, 0, kScooterBodyLean);
    }

    // No rotation here depends on `hips`, so a repeated call only moves the trunk.
    void placeTrunk(Vec3 hips) {
        at(Bone::Hips) = {hips, rider_.rotation * Quat::euler(stance_.pelvis)};
        attach(Bone::Spine, Quat::euler(stance_.spine / 2));
        attach(Bone::Chest, Quat::euler(stance_.spine / 2));
        // The head takes its direction from the rider, not from the chest, so bending the spine
        // does not turn the gaze. The neck goes halfway between the two.
        const Quat gaze = rider_.rotation * Quat::euler(stance_.look);
        at(Bone::Neck) = {originOf(Bone::Neck), slerp(at(Bone::Chest).rotation, gaze, 0.5f)};
        at(Bone::Head) = {originOf(Bone::Head), gaze};
    }

    void drawTrunkWithinReach() {
        for (const Side& side : kSides) {
            const Stance::Arm& arm = stance_.arms[side.index];
            drawTrunk(kLeg, side.thigh, footTarget(side).position, stance_.legs[side.index].stand);
            drawTrunk(kArmToFist, side.upperArm, fistTarget(side), std::max(arm.grip, arm.hold));
        }
    }

    void drawTrunk(const Limb& limb, Bone first, Vec3 target, float hold) {
        const Vec3 toTarget = target - originOf(first);
        // A leg reaches 0.72 - 0.02 = 0.70. With the target 0.80 away, a hold of 1 moves the hips
        // by the missing 0.10, and a hold of 0.5 by only 0.025.
        const float missing = length(toTarget) - (limb.upperLength + limb.lowerLength - kSlack);
        if (missing > 0) placeTrunk(at(Bone::Hips).position + normalized(toTarget) * (missing * hold * hold));
    }

    Vec3 fistTarget(const Side& side) {
        const Stance::Arm& arm = stance_.arms[side.index];
        const Vec3 free = originOf(side.upperArm) + at(Bone::Chest).rotation * arm.hand;
        const Vec3 grip = at(Bone::Bar) * Vec3{side.sign * kGripOffset, 0, 0};
        // The grip is blended last and so wins over the hold: at a grip of 1 the fist is on the
        // bar, whatever `hold` says.
        return lerp(lerp(free, onDeck(arm.spot), arm.hold), grip, arm.grip);
    }

    Placement footTarget(const Side& side) {
        const Stance::Leg& leg = stance_.legs[side.index];
        const Quat rotation = slerp(rider_.rotation, at(Bone::Deck).rotation, leg.stand) * Quat::euler(leg.ankle);
        const Vec3 ball = lerp(rider_ * leg.foot, onDeck(leg.step + kUp * kDeckTop), leg.stand);
        // The target is blended for the ball of the foot, and the ankle is found back from it
        // through the foot's rotation.
        return {ball - rotation * kBallOfFoot, rotation};
    }

    /// The arm is solved with a straight wrist first, to learn from where the hand comes at the grip.
    void placeArm(const Side& side) {
        const Stance::Arm& arm = stance_.arms[side.index];
        const Vec3 shoulder = originOf(side.upperArm);
        const Vec3 fist = fistTarget(side);
        const Vec3 pole =
            kElbowHang.poleFor(at(Bone::Chest).rotation, side.sign, normalized(fist - shoulder), arm.elbow);
        const Quat straight = Reach(kArmToFist, shoulder, fist, pole).lower;
        // The thumbs point inward along the bar: to the bar's right for the left hand, to its left
        // for the right hand.
        const Quat hand = TurnedToGrip(straight, at(Bone::Bar).rotation * kRight * -side.sign, arm.grip);

        // Turning the hand about the fist moves the wrist, so the arm is solved again, now only as
        // far as the wrist.
        const LimbPose limb = Reach(kArm, shoulder, fist - hand * kFistCentre, pole);
        at(side.upperArm) = {shoulder, limb.upper};
        at(side.forearm) = {limb.hinge, limb.lower};
        at(side.hand) = {limb.end, hand};
    }

    void placeLeg(const Side& side) {
        const Vec3 hip = originOf(side.thigh);
        const Placement foot = footTarget(side);
        // With the minus sign, a positive `knee` turns both knees outward when the legs hang
        // straight down.
        const Vec3 pole = kKneeHang.poleFor(at(Bone::Hips).rotation, side.sign, normalized(foot.position - hip),
                                            -stance_.legs[side.index].knee);
        const LimbPose limb = Reach(kLeg, hip, foot.position, pole);
        at(side.thigh) = {hip, limb.upper};
        at(side.shin) = {limb.hinge, limb.lower};
        at(side.foot) = {limb.end, foot.rotation};
    }

    void carryByRoot() {
        // The tumble about the centre of mass comes first, then the lean about the root's origin,
        // then the shift.
        const Placement root = Placement{stance_.shift, Quat::euler(stance_.lean)} *
                               TurnAbout(kCentreOfMass, Quat::euler(stance_.tumble, 0, 0));
        for (Placement& bone : pose_) bone = root * bone;
    }

    const Stance& stance_;
    Placement rider_;
    SkeletonPose pose_{};
};

}  // namespace

SkeletonPose Solve(const Stance& stance) {
    return Solver(stance).solve();
}

}  // namespace velmora
