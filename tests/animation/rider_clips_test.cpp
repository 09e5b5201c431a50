/*
 * Checks the rider's clips against the trick catalogue and the rig, mostly without running the
 * game. A clip is sampled into channels, the channels become a Stance, and Solve turns that into a
 * SkeletonPose whose bones are measured. The last test instead builds the rig in a scene and lets
 * physics take over from the player.
 */
#include <set>

#include <gtest/gtest.h>

#include "content/clips/clips.h"
#include "content/content.h"
#include "content/rig/rig.h"
#include "content/rig/solver.h"
#include "content/rig/stance.h"
#include "platform/animation/animation_player.h"
#include "platform/animation/clip.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "state/db_trick.h"
#include "support/test_app.h"

namespace velmora {
namespace {

// Air clips must be shorter than this, to reach their last pose before a flat ollie lands.
constexpr float kFlatOllieSeconds = 1.3f;

class RiderClips : public testing::Test {
protected:
    RiderClips() {
        RegisterContent(game.resources());
        set = game.resources().load<ClipSet>(kRiderClips);
    }

    Stance stanceAt(const AnimationClip& clip, float seconds) const {
        std::vector<float> channels(set->channels.size());
        clip.sample(seconds, channels);
        return StanceOf(*set, channels);
    }

    /// The motions of the catalogue's tricks that are done in the air on the scooter.
    static std::set<std::string> airMotions() {
        // Tricks that share a motion collapse into one name, so that no motion is later compared
        // with itself.
        std::set<std::string> names;
        const DBTrick catalogue;
        for (const TrickInfo& trick : catalogue.TrickInfoes) {
            if (trick.Type != TrickInfo::TrickType::GRIND && trick.Type != TrickInfo::TrickType::OTHER)
                names.insert(trick.MotionName);
        }
        return names;
    }

    bool hasEvent(const std::string& clip, std::string_view event) const {
        // Exactly one: a missing event and a doubled one both fail, and an unknown clip throws.
        return std::ranges::count(set->clips.at(clip).events, event, &AnimationEvent::name) == 1;
    }

    TestApp game;
    std::shared_ptr<ClipSet> set;
};

const Placement& At(const SkeletonPose& pose, Bone bone) {
    return pose[BoneIndex(bone)];
}

float LargestGap(const SkeletonPose& a, const SkeletonPose& b) {
    float gap = 0;
    for (int i = 0; i < kBoneCount; ++i) gap = std::max(gap, distance(a[i].position, b[i].position));
    // Positions alone miss a bar that turns about its own origin, so one grip is compared too:
    // half a turn about the stem moves it by twice kGripOffset.
    return std::max(gap,
                    distance(At(a, Bone::Bar) * Vec3{kGripOffset, 0, 0}, At(b, Bone::Bar) * Vec3{kGripOffset, 0, 0}));
}

/// To the middle lines of its crossbar, stem and deck.
float DistanceToScooter(const SkeletonPose& pose, Vec3 point) {
    const auto toLine = [point](Vec3 a, Vec3 b) {
        // The ratio is how far along the line the nearest point lies: with b 2 from a and the
        // point 0.5 along, 1 / 4 = 0.25. The two ends must differ, or it divides by zero.
        return distance(point, lerp(a, b, dot(point - a, b - a) / lengthSquared(b - a)));
    };
    const Placement& bar = At(pose, Bone::Bar);
    const Vec3 frontAxle = At(pose, Bone::FrontWheel).position;
    return std::min({toLine(bar * Vec3{-0.29f, 0, 0}, bar * Vec3{0.29f, 0, 0}), toLine(bar.position, frontAxle),
                     toLine(frontAxle, At(pose, Bone::RearWheel).position)});
}

TEST_F(RiderClips, EveryTrickOfTheCatalogueHasOne) {
    const DBTrick catalogue;
    for (const TrickInfo& trick : catalogue.TrickInfoes)
        EXPECT_TRUE(set->clips.contains(trick.MotionName)) << trick.MotionName;
}

TEST_F(RiderClips, CarryTheEventsThatEndTheirStates) {
    const std::pair<const char*, const char*> cases[] = {
        {"Push", "PushKick"},         {"Rand", "RandingEnd"}, {"RandShort", "RandingEnd"}, {"SurfRand", "RandingEnd"},
        {"RunRand", "RunRandingEnd"}, {"SurfIn", "ToIdle"},   {"SurfOut", "ToIdle"}};
    for (const auto& [clip, event] : cases) EXPECT_TRUE(hasEvent(clip, event)) << clip;
    EXPECT_TRUE(set->clips.at("Push").loops);
    for (const std::string& name : airMotions()) EXPECT_TRUE(hasEvent(name, "ToSpin")) << name;
}

TEST_F(RiderClips, TricksStartCrouchedAndAreReadyToLandWithinAFlatOllie) {
    const SkeletonPose crouch = Solve(stanceAt(set->clips.at("Crouch"), 0));
    const SkeletonPose landing = Solve(stanceAt(set->clips.at("Rand"), 0));
    for (const std::string& name : airMotions()) {
        const AnimationClip& clip = set->clips.at(name);
        EXPECT_LT(clip.length, kFlatOllieSeconds) << name;
        // A small gap at both ends keeps the pose from jumping when Crouch leads in or Rand
        // follows.
        EXPECT_LT(LargestGap(Solve(stanceAt(clip, 0)), crouch), 0.12f) << name;
        EXPECT_LT(LargestGap(Solve(stanceAt(clip, clip.length)), landing), 0.12f) << name;
    }
}

TEST_F(RiderClips, NoTwoTricksLookTheSame) {
    std::map<std::string, std::vector<SkeletonPose>> strips;
    for (const std::string& name : airMotions()) {
        const AnimationClip& clip = set->clips.at(name);
        std::vector<SkeletonPose> strip;
        // Shares of the length, so that clips of different lengths are compared at like moments.
        // The ends are left out, as the test above holds them near common poses.
        for (const float time : {0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f})
            strip.push_back(Solve(stanceAt(clip, time * clip.length)));
        for (const auto& [otherName, other] : strips) {
            float gap = 0;
            for (std::size_t i = 0; i < strip.size(); ++i) gap = std::max(gap, LargestGap(strip[i], other[i]));
            // One clearly different moment is enough. A strip is stored only after this loop, so a
            // pair is compared once: three motions make 0 + 1 + 2 = 3 comparisons.
            EXPECT_GT(gap, 0.15f) << name << " and " << otherName;
        }
        strips.emplace(name, std::move(strip));
    }
}

TEST_F(RiderClips, HandsAndFeetThatHoldOnStayInPlace) {
    for (const auto& [name, clip] : set->clips) {
        float worst = 0;
        for (int frame = 0; frame * kFrameTime <= clip.length; ++frame) {
            const Stance stance = stanceAt(clip, frame * kFrameTime);
            const SkeletonPose pose = Solve(stance);
            for (const int side : {0, 1}) {
                const Vec3 fist = At(pose, side == 0 ? Bone::HandL : Bone::HandR) * kFistCentre;
                const Vec3 grip = At(pose, Bone::Bar) * Vec3{side == 0 ? -kGripOffset : kGripOffset, 0, 0};
                // Only a full hold counts; a hand on its way to or from the grip may be anywhere.
                if (stance.arms[side].grip == 1) worst = std::max(worst, distance(fist, grip));
                const Vec3 sole = At(pose, side == 0 ? Bone::FootL : Bone::FootR) * kBallOfFoot;
                // Deck's placement is applied to an offset from kBarCentre, so that is subtracted
                // from the step raised to the deck's top.
                const Vec3 deck = At(pose, Bone::Deck) * (stance.legs[side].step + kUp * kDeckTop - kBarCentre);
                if (stance.legs[side].stand == 1) worst = std::max(worst, distance(sole, deck));
            }
        }
        EXPECT_LT(worst, 0.03f) << name;
    }
}

TEST_F(RiderClips, ScooterNeverPassesThroughHeadOrTrunk) {
    const struct {
        Bone bone;
        // Relative to the bone, which is why the head's centre has the bone's rest position taken
        // off.
        Vec3 centre;
        float radius;
    } balls[] = {{Bone::Head, kHeadCentre - RestOf(Bone::Head).position, 0.14f},
                 {Bone::Chest, {0, 0.06f, 0}, 0.11f},
                 {Bone::Hips, {}, 0.1f}};
    for (const auto& [name, clip] : set->clips) {
        for (const auto& ball : balls) {
            // Distance, then share of the clip. Pairs compare by distance first, so 0.2 at 0.6
            // beats 0.3 at 0.1, and the message tells the moment of the closest approach. The
            // start of 1 lies above all three radii and cannot cause a failure.
            std::pair<float, float> nearest{1, 0};
            for (int frame = 0; frame * kFrameTime <= clip.length; ++frame) {
                const SkeletonPose pose = Solve(stanceAt(clip, frame * kFrameTime));
                nearest = std::min(nearest, {DistanceToScooter(pose, At(pose, ball.bone) * ball.centre),
                                             frame * kFrameTime / clip.length});
            }
            EXPECT_GT(nearest.first, ball.radius) << name << ' ' << RestOf(ball.bone).name << " at " << nearest.second;
        }
    }
}

TEST_F(RiderClips, NoLimbSnapsBetweenTwoMoments) {
    // A smooth turn shrinks with the step, a snap does not: 3600 degrees a second is only 7.2
    // degrees in 2 ms.
    constexpr float kMoment = 0.002f;
    for (const auto& [name, clip] : set->clips) {
        SkeletonPose before = Solve(stanceAt(clip, 0));
        // The extra moment puts the last sample at or past the clip's end, so the final stretch is
        // checked too.
        for (int moment = 1; moment * kMoment < clip.length + kMoment; ++moment) {
            const SkeletonPose now = Solve(stanceAt(clip, moment * kMoment));
            for (int i = 0; i < BoneIndex(Bone::Scooter); ++i) {
                EXPECT_LT(angleBetween(before[i].rotation, now[i].rotation), 25)
                    << name << ' ' << RestOf(static_cast<Bone>(i)).name << " at " << moment * kMoment / clip.length;
            }
            before = now;
        }
    }
}

TEST_F(RiderClips, RagdollTumblesToTheGroundInOnePiece) {
    // The box is 1 high and centred at -0.5, so the ground's top is at height 0.
    game.scene().create("ground").add<BoxCollider>(Vec3{200, 1, 200}, Vec3{0, -0.5f, 0});
    GameObject& model = game.scene().create("model");
    model.transform().setPosition({0, 1, 0});
    const Rig rig = BuildRig(model);
    rig.player->play("Superman");
    game.runFor(0.5f);

    // Must come before the bodies are freed, or the player would go on posing the bones that
    // physics moves. Disabling also poses once, so the fall starts from the trick's pose.
    rig.player->setEnabled(false);
    ASSERT_EQ(rig.ragdollBodies.size(), 12U);
    for (std::size_t i = 0; i < rig.ragdollBodies.size(); ++i) {
        rig.ragdollBodies[i]->useGravity = true;
        rig.ragdollBodies[i]->setKinematic(false);
        rig.ragdollColliders[i]->setEnabled(true);
        // The same speed for all bodies, so that the start itself does not pull the joints apart.
        rig.ragdollBodies[i]->setVelocity({0, 0, 8});
    }
    game.runFor(2);

    const Vec3 hip = rig.ragdollBodies.front()->transform().position();
    EXPECT_GT(hip.z, 3);
    for (int i = BoneIndex(Bone::Hips); i < BoneIndex(Bone::Scooter); ++i) {
        const Transform& bone = *rig.bones[i];
        // Allows heights from -0.05 to 0.55: lying on the ground, neither sunk into it nor
        // standing. The distance to the hip then shows that no joint came apart.
        EXPECT_NEAR(bone.position().y, 0.25f, 0.3f) << bone.object().name();
        EXPECT_LT(distance(bone.position(), hip), 1.1f) << bone.object().name();
    }
}

}  // namespace
}  // namespace velmora
