#include <gtest/gtest.h>

#include "lines.h"

namespace velmora {
namespace {

/// One take-off from a ramp on a mission's obvious line.
struct Launch {
    int mission;
    /// Counts the jumps of the line from 0.
    int jump;
    /// From the release of the ollie button to the touch-down of a plain jump.
    float seconds;
    /// Whether a full flip and a full spin land on it; docs/missions.md says what the others are for.
    bool landsFullTurns = true;
};

/// The flights of docs/missions.md.
const Launch kLaunches[] = {
    {2, 2, 1.28f},
};

constexpr float kFlightTolerance = 0.08f;
constexpr float kLandingTolerance = 30;

const struct {
    const char* name;
    Vec2 flick;
} kTurns[] = {
    {"front flip", {0, kFullThrow}},
    {"back flip", {0, -kFullThrow}},
    {"spin", {kFullThrow, 0}},
};

/// Rides the line, and throws the trick stick fully at one take-off.
Landing RideLaunch(const Launch& launch, Vec2 flick) {
    const Proof& proof = kProofs[launch.mission];
    std::vector<Leg> line = proof.line;
    int jump = 0;
    for (Leg& leg : line) {
        if (leg.move != Leg::Move::Jump) continue;
        leg.flick = jump++ == launch.jump ? flick : Vec2{};
    }
    MissionRider player;
    Equip(proof.tricks);
    player.start(proof.mission);
    player.ride(line, {});
    return std::ssize(player.landings) > launch.jump ? player.landings[launch.jump] : Landing{.fell = true};
}

class Launches : public testing::TestWithParam<Launch> {};

TEST_P(Launches, FlyTheirTimeAndLandAFullFlipOrSpinWithinThirtyDegrees) {
    const Launch& launch = GetParam();
    EXPECT_NEAR(RideLaunch(launch, {}).seconds, launch.seconds, kFlightTolerance);
    if (!launch.landsFullTurns) return;
    for (const auto& turn : kTurns) {
        SCOPED_TRACE(turn.name);
        const Landing landing = RideLaunch(launch, turn.flick);
        EXPECT_FALSE(landing.fell);
        EXPECT_LE(landing.tilt, kLandingTolerance);
        EXPECT_LE(landing.skid, kLandingTolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(Mission, Launches, testing::ValuesIn(kLaunches), [](const auto& param) {
    return "m" + std::to_string(param.param.mission) + "_jump" + std::to_string(param.param.jump);
});

}  // namespace
}  // namespace velmora
