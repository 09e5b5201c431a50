#include "rider/score_bound.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/physics/physics.h"
#include "state/db.h"
#include "support/test_app.h"

namespace velmora {
namespace {

using Verdict = ScoreBound::Verdict;

constexpr double kPoseGap = 0.1;

/// A copy's poses over flat ground, ten a second, as they reach another client.
class Poses {
public:
    explicit Poses(ScoreBound& bound) : bound_(bound) {}

    void roll(double seconds, float speed) {
        for (double end = now + seconds; now < end; now += kPoseGap) pose(speed, 0);
    }
    /// A jump, announced at take-off unless `trick` is negative, rising at `rise` m/s and turning at `turn` degrees
    /// a second.
    void jump(int trick, int points, float speed, float rise = 6.5f, float turn = 0) {
        if (trick >= 0) bound_.takeOff(now, trick, points);
        const double air = 2 * rise / Physics::kGravity;
        const double start = now;
        for (double t = 0; t <= air; t += kPoseGap, now += kPoseGap) {
            const auto height = static_cast<float>(rise * t - Physics::kGravity * t * t / 2);
            pose(speed, height, static_cast<float>(turn * t));
        }
        now = start + air;
        pose(speed, 0);
    }
    /// A jump that peaks at `height` after `seconds` in the air, whatever gravity says.
    void leap(float height, double seconds, float speed) {
        const double start = now;
        for (double t = 0; t <= seconds; t += kPoseGap, now += kPoseGap) {
            pose(speed, static_cast<float>(4 * height * t * (seconds - t) / (seconds * seconds)));
        }
        now = start + seconds;
        pose(speed, 0);
    }
    void crowdedTurns(double seconds) {
        const double start = now;
        for (double t = 0; t <= seconds; t += kPoseGap / 10, now += kPoseGap / 10) {
            const auto height = static_cast<float>(6.5 * t - Physics::kGravity * t * t / 2);
            pose(1, std::max(height, 0.f), t * 100 * 179);
        }
        now = start + seconds;
        pose(1, 0);
    }
    void grind() { bound_.grind(now); }
    void takeOff(int trick, int points) { bound_.takeOff(now, trick, points); }

    double now = 0;

private:
    void pose(float speed, float height, double turned = 0) {
        position_.z += speed * static_cast<float>(kPoseGap);
        bound_.observe(now, {0, height, position_.z}, Quat::euler(0, static_cast<float>(std::fmod(turned, 360)), 0),
                       height);
    }

    ScoreBound& bound_;
    Vec3 position_;
};

struct Case {
    const char* ride;
    TrickLimits limits;
    void (*motion)(Poses&);
    float claim;
    Verdict verdict;
};

// A flat full ollie at 10 m/s with trick 21 at 300 points lasts 1.3 s and rises 2.2 m. Smooth, and through a rail's
// trigger on the way, the rules give it (300 + 400) x 1.2 x (1 + 10 / 20 + 13 / 200 + 2.2 / 5 + 0.1), about 1,768.
constexpr float kFlatOllie = 1768;

void FlatOllie(Poses& poses) {
    poses.roll(1, 10);
    poses.jump(21, 300, 10);
    poses.roll(0.3, 10);
}

void TwoOllies(Poses& poses) {
    FlatOllie(poses);
    FlatOllie(poses);
}

void NoJump(Poses& poses) {
    poses.roll(3, 10);
}

void JumpWithoutTrick(Poses& poses) {
    poses.roll(1, 10);
    poses.jump(-1, 0, 10);
    poses.roll(0.3, 10);
}

// Trick 0 at 900 points announced by a bot of class G, which holds only plain hops at level 1.
void LowBotClaimsTheRichestTrick(Poses& poses) {
    poses.roll(1, 10);
    poses.jump(0, 900, 10);
    poses.roll(0.3, 10);
}

// Two full turns of flip: 360 x 1.5 + 360 x 3 = 1,620 of spin total, 0.23 more on the bonus.
void DoubleFlip(Poses& poses) {
    poses.roll(1, 10);
    poses.jump(21, 300, 10, 6.5f, 720 / 1.3f);
    poses.roll(0.3, 10);
}

// The forgeries of a crafted client that makes up its poses too.
void OnePoseFarUp(Poses& poses) {
    poses.roll(1, 10);
    poses.takeOff(21, 300);
    poses.leap(16000, 1.3, 10);
    poses.roll(0.3, 10);
}

void TwentyTakeOffsForOneJump(Poses& poses) {
    poses.roll(1, 10);
    for (int takeOff = 0; takeOff < 19; ++takeOff) poses.takeOff(21, 300);
    poses.jump(21, 300, 10);
    poses.roll(0.3, 10);
}

void TwentyMetresInAnOlliesTime(Poses& poses) {
    poses.roll(1, 10);
    poses.takeOff(21, 300);
    poses.leap(20, 1.3, 10);
    poses.roll(0.3, 10);
}

// 20 m up takes 2 s, rising at 19.8 m/s, and as long to come down: a quarter pipe taken fast gives that.
void TwentyMetresUnderGravity(Poses& poses) {
    poses.roll(1, 10);
    poses.jump(21, 300, 10, 19.8f);
    poses.roll(0.3, 10);
}

// Poses sent 100 times a second, each a half turn on from the one before.
void TurnsFasterThanARider(Poses& poses) {
    poses.roll(1, 10);
    poses.takeOff(21, 300);
    poses.crowdedTurns(1.3);
    poses.roll(0.3, 10);
}

// Thirty hops of 0.4 m in ten seconds, each announced with its take-off and flying through a rail's trigger: 701
// points and a smooth landing each.
void HopsThreeASecond(Poses& poses) {
    for (int hop = 0; hop < 30; ++hop) {
        poses.takeOff(21, 300);
        poses.leap(0.4f, 0.2, 6);
        poses.roll(0.1, 6);
    }
}

void GrindThenDrop(Poses& poses) {
    poses.roll(1, 10);
    poses.grind();
    poses.jump(-1, 0, 10, 3);
    poses.roll(0.3, 10);
}

TEST(ScoreBound, ATotalRisesOnlyByWhatTheLandingsThatThePosesShowedCanScore) {
    const Case cases[] = {
        {"the smooth landing of a flat ollie", TrickLimits::OfPlayer(), FlatOllie, kFlatOllie, Verdict::Shown},
        {"more than a flat ollie scores", TrickLimits::OfPlayer(), FlatOllie, 1.2f * kFlatOllie, Verdict::Forged},
        {"two ollies", TrickLimits::OfPlayer(), TwoOllies, 2 * kFlatOllie, Verdict::Shown},
        {"points with no landing", TrickLimits::OfPlayer(), NoJump, 20, Verdict::Forged},
        {"a trick without a take-off", TrickLimits::OfPlayer(), JumpWithoutTrick, kFlatOllie, Verdict::Forged},
        {"the richest trick from a bot of the lowest class", TrickLimits::OfBot("G"), LowBotClaimsTheRichestTrick, 900,
         Verdict::Forged},
        {"the same jump by a bot of class S", TrickLimits::OfBot("S"), LowBotClaimsTheRichestTrick, 900 * 3.2f * 2,
         Verdict::Shown},
        {"a smooth double flip", TrickLimits::OfPlayer(), DoubleFlip, 700 * 1.2f * (kFlatOllie / 840 + 0.23f),
         Verdict::Shown},
        {"a pose 16,000 m up", TrickLimits::OfPlayer(), OnePoseFarUp, 1, Verdict::Forged},
        {"twenty take-offs for one jump", TrickLimits::OfPlayer(), TwentyTakeOffsForOneJump, 1.2f * kFlatOllie,
         Verdict::Forged},
        {"the one take-off that the jump holds", TrickLimits::OfPlayer(), TwentyTakeOffsForOneJump, kFlatOllie,
         Verdict::Shown},
        {"20 m up and down in an ollie's time", TrickLimits::OfPlayer(), TwentyMetresInAnOlliesTime, 1,
         Verdict::Forged},
        {"20 m up and down in the time that gravity takes", TrickLimits::OfPlayer(), TwentyMetresUnderGravity,
         700 * 1.2f * (1 + 0.5f + 40.4f / 200 + 20 / 5.f + 0.1f), Verdict::Shown},
        {"more turn than a rider makes in the air", TrickLimits::OfPlayer(), TurnsFasterThanARider,
         700 * 1.2f * (1 + 0.1f + 0.1f + 2.15f / 5 + 1.6f), Verdict::Forged},
        {"thirty hops' tricks in ten seconds", TrickLimits::OfPlayer(), HopsThreeASecond, 30 * 701 * 1.2f,
         Verdict::Forged},
        {"the dozen jumps that ten seconds hold", TrickLimits::OfPlayer(), HopsThreeASecond, 12 * 701 * 1.2f,
         Verdict::Shown},
        {"a grind, and the drop from its end", TrickLimits::OfPlayer(), GrindThenDrop, 400, Verdict::Shown},
        {"two grinds' worth from one", TrickLimits::OfPlayer(), GrindThenDrop, 2 * 400 * 1.2f * 2, Verdict::Forged},
    };
    TestApp game;
    for (const Case& c : cases) {
        ScoreBound bound(DB::instance().dbTrick, c.limits);
        bound.startRace(0);
        Poses poses(bound);
        c.motion(poses);
        Verdict verdict = bound.claim(poses.now, c.claim);
        if (verdict == Verdict::Waiting) verdict = bound.recheck(poses.now + ScoreBound::kPatience + 0.1);
        EXPECT_EQ(verdict, c.verdict) << c.ride << ": " << c.claim << " against " << bound.allowance();
    }
}

TEST(ScoreBound, ATotalMayComeBeforeThePosesOfItsLandingButNotLongBefore) {
    TestApp game;
    ScoreBound bound(DB::instance().dbTrick, TrickLimits::OfPlayer());
    bound.startRace(0);
    Poses poses(bound);
    poses.roll(1, 10);
    EXPECT_EQ(bound.claim(poses.now, 500), Verdict::Waiting);
    FlatOllie(poses);
    EXPECT_EQ(bound.recheck(poses.now), Verdict::Shown);
    EXPECT_EQ(bound.shown(), 500);

    EXPECT_EQ(bound.claim(poses.now, 400), Verdict::Shown);
    EXPECT_EQ(bound.shown(), 500) << "a total that falls is not shown";
}

TEST(ScoreBound, OnlyTheLandingsOfTheRaceAndOfTheMomentBeforeItCount) {
    TestApp game;
    ScoreBound bound(DB::instance().dbTrick, TrickLimits::OfPlayer());
    Poses poses(bound);
    FlatOllie(poses);
    poses.roll(5, 10);
    FlatOllie(poses);
    bound.startRace(poses.now);
    EXPECT_EQ(bound.claim(poses.now, kFlatOllie), Verdict::Shown) << "the owner's race may have begun a moment before";
    EXPECT_EQ(bound.claim(poses.now, 2 * kFlatOllie), Verdict::Waiting)
        << "the landing of five seconds before does not";
}

}  // namespace
}  // namespace velmora
