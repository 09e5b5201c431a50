/*
 * Holds the body's shape as stacks of rings for trunk, arm, leg and scalp, and decides which bones
 * move each point. The profiles run from the top down, the order in which `SliceOf` and `CutOf`
 * read them. The weighers work on points in the figure's space: each one fades from bone to bone
 * with `Past`, and `Blend` turns the shares into four normalized weights.
 */
#include "content/figures/physique.h"

#include <algorithm>

#include "rider/look/wardrobe.h"

namespace velmora {
namespace {

struct Share {
    Bone bone;
    float weight;
};

// The four heaviest.
BoneWeights Blend(std::vector<Share> shares) {
    std::ranges::sort(shares, std::greater{}, &Share::weight);
    shares.resize(4, {Bone::Root, 0});
    float total = 0;
    for (const Share& share : shares) total += share.weight;
    BoneWeights blend;
    for (std::size_t i = 0; i < shares.size(); ++i) {
        blend.bones[i] = static_cast<std::uint8_t>(shares[i].bone);
        blend.weights[i] = shares[i].weight / total;
    }
    return blend;
}

// 0 above a joint and 1 below it.
float Past(float joint, float softness, float y) {
    // The edges are passed in descending order, which turns the step round. With joint 0.1 and
    // softness 0.05 it gives 0 from 0.15 upward, 0.5 at 0.1 and 1 from 0.05 downward.
    return smoothStep(joint + softness, joint - softness, y);
}

Profile Slimmed(Profile profile, int sex, float share) {
    if (sex == kMan) return profile;
    // `grown` adds one margin to all half-sizes, so only the width scales by exactly `share`. At
    // 0.88, a width of 0.043 loses 0.005, and a front of 0.056 loses the same 0.005. A ring of
    // width 0 stays a point.
    for (Ring& ring : profile) ring = ring.grown(ring.width * (share - 1));
    return profile;
}

}  // namespace

Profile TrunkProfile(int sex) {
    if (sex == kWoman) {
        return {{kNeckline, 0.042f, 0.040f, 0.046f}, {1.260f, 0.102f, 0.052f, 0.062f}, {1.229f, 0.146f, 0.068f, 0.074f},
                {1.16f, 0.138f, 0.104f, 0.080f},     {1.10f, 0.128f, 0.114f, 0.076f},  {1.0f, 0.108f, 0.082f, 0.068f},
                {0.91f, 0.130f, 0.086f, 0.088f},     {0.82f, 0.164f, 0.094f, 0.112f}};
    }
    // The first ring must remain the neckline, since the necklines take it with `front()`.
    return {{kNeckline, 0.048f, 0.044f, 0.050f}, {1.264f, 0.112f, 0.056f, 0.068f}, {1.232f, 0.157f, 0.072f, 0.080f},
            {1.16f, 0.156f, 0.098f, 0.092f},     {1.09f, 0.146f, 0.100f, 0.088f},  {1.0f, 0.137f, 0.094f, 0.082f},
            {0.91f, 0.143f, 0.094f, 0.092f},     {0.82f, 0.162f, 0.098f, 0.108f}};
}

Profile ArmProfile(int sex) {
    // Heights here run along the arm from the shoulder joint, so they are negative below it. The
    // first ring has no width and closes the shoulder.
    return Slimmed({{.y = kShoulderTop, .width = 0, .x = -0.016f},
                    {.y = 0.008f, .width = 0.043f, .front = 0.056f, .x = -0.025f},
                    {.y = -0.045f, .width = 0.05f, .front = 0.055f, .x = -0.014f},
                    {-0.12f, 0.044f, 0.047f},
                    {kElbow + 0.045f, 0.038f},
                    {kElbow, 0.037f, 0.035f, 0.040f},
                    {kElbow - 0.055f, 0.040f},
                    {kWrist - 0.012f, 0.025f, 0.028f}},
                   sex, 0.88f);
}

Profile LegProfile(int sex) {
    const float hip = RestOf(Bone::ThighR).position.x;
    Profile leg{{0.70f, 0.072f, 0.078f},         {0.58f, 0.064f, 0.069f},         {0.49f, 0.053f, 0.057f},
                {0.43f, 0.050f, 0.056f, 0.048f}, {0.37f, 0.048f, 0.048f, 0.054f}, {0.29f, 0.048f, 0.044f, 0.059f},
                {0.17f, 0.035f, 0.036f},         {0.10f, 0.032f, 0.035f}};
    // Unlike the arm, the leg is measured in the figure's space, so its rings are moved out to the
    // hip joint.
    for (Ring& ring : leg) ring.x = hip;
    return Slimmed(leg, sex, 0.94f);
}

Mat4 SpaceOf(Bone bone) {
    return Mat4::trs(RestOf(bone).position, RestOf(bone).rotation);
}

Mat4 ArmSpace() {
    return SpaceOf(Bone::UpperArmR);
}

Ring ScalpRing(float fromCrown, float lift) {
    constexpr Vec3 kCentre = kHeadCentre + Vec3{0, 0.01f, 0};
    // A little fuller than an ellipsoid.
    const float girth = std::pow(std::max(sinDeg(fromCrown), 0.0f), 0.85f);
    // `lift` is added to the radii before the girth scales them, so at the crown it only raises
    // the point and at 90 degrees it only pushes it outward. The girth is clamped at 0 because a
    // fractional power of a slightly negative sine would be NaN.
    return {.y = kCentre.y + (0.135f + lift) * cosDeg(fromCrown),
            .width = (0.121f + lift) * girth,
            .front = (0.121f + lift) * girth,
            .back = (0.131f + lift) * girth,
            .z = kCentre.z};
}

Vec3 ScalpPoint(float degrees, float fromCrown, float lift) {
    return ScalpRing(fromCrown, lift).point(degrees);
}

// Each share is what the joint above has let through and the next one has not yet taken. Behind
// the body the leg's fade moves down: at z = -0.1 its middle is 0.745 instead of 0.775. The shin
// and foot shares take no account of the side, so lower legs must be built on the right and
// mirrored by `Sculptor::pair`.
BoneWeights BodyWeights(Vec3 point) {
    const float belowChest = Past(1.07f, 0.08f, point.y);
    const float belowSpine = Past(0.93f, 0.07f, point.y);
    // The seat stays with the hips for longer than the lap does.
    const float inLeg = Past(0.775f + std::min(point.z, 0.0f) * 0.3f, 0.1f, point.y);
    const float inShin = Past(RestOf(Bone::ShinR).position.y, 0.07f, point.y);
    const float inFoot = Past(0.1f, 0.05f, point.y);
    // Above 0.7 the thighs share the seat smoothly, half and half at x = 0. Below it a point
    // belongs to one leg only, so the inner side of a leg isn't pulled along by the other.
    const float right = point.y < 0.7f ? static_cast<float>(point.x >= 0) : smoothStep(-0.05f, 0.05f, point.x);
    return Blend({{Bone::Chest, 1 - belowChest},
                  {Bone::Spine, belowChest * (1 - belowSpine)},
                  {Bone::Hips, belowSpine * (1 - inLeg)},
                  {Bone::ThighL, inLeg * (1 - right)},
                  {Bone::ThighR, inLeg * right * (1 - inShin)},
                  {Bone::ShinR, inShin * (1 - inFoot)},
                  {Bone::FootR, inFoot}});
}

BoneWeights ArmWeights(Vec3 point) {
    const BoneRest shoulder = RestOf(Bone::UpperArmR);
    // Turns the point back into the arm's own axes, where y is 0 at the shoulder and falls toward
    // the hand. The joint heights can then be compared directly, however the arm is held at rest.
    const float along = (inverse(shoulder.rotation) * (point - shoulder.position)).y;
    const float inArm = Past(0.01f, 0.06f, along);
    const float inForearm = Past(kElbow, 0.05f, along);
    const float inHand = Past(kWrist, 0.03f, along);
    return Blend({{Bone::Chest, 1 - inArm},
                  {Bone::UpperArmR, inArm * (1 - inForearm)},
                  {Bone::ForearmR, inForearm * (1 - inHand)},
                  {Bone::HandR, inHand}});
}

BoneWeights NeckWeights(Vec3 point) {
    // Points above 1.37 follow the head entirely, and points below 1.26 the chest.
    const float onShoulders = Past(1.315f, 0.055f, point.y);
    return Blend({{Bone::Head, 1 - onShoulders}, {Bone::Chest, onShoulders}});
}

}  // namespace velmora
