#include <gtest/gtest.h>

#include "lines.h"

namespace velmora {
namespace {

/// What comes round within 30 degrees when the trick stick is fully thrown at the take-off.
enum class Lands {
    FlipsAndSpins,
    /// The flight is long enough for two or two and a half turns of a spin, and too long for a flip.
    SpinsOnly,
    /// Neither lands yet; docs/missions.md says what the take-off is like.
    Neither,
};

/// One take-off from a ramp on a mission's obvious line.
struct Launch {
    int mission;
    /// Counts the jumps of the line and then of its first lap from 0.
    int jump;
    /// From the release of the ollie button to the touch-down of a plain jump.
    float seconds;
    Lands lands;
};

using enum Lands;

/// The flights of docs/missions.md.
const Launch kLaunches[] = {
    {2, 2, 1.28f, FlipsAndSpins},  {3, 0, 1.27f, FlipsAndSpins},  {3, 1, 1.28f, FlipsAndSpins},
    {4, 0, 6.72f, Neither},        {6, 0, 1.28f, FlipsAndSpins},  {6, 1, 1.28f, FlipsAndSpins},
    {8, 0, 2.77f, SpinsOnly},      {9, 0, 1.28f, FlipsAndSpins},  {11, 0, 1.55f, Neither},
    {12, 0, 1.85f, SpinsOnly},     {12, 1, 1.28f, FlipsAndSpins}, {12, 3, 1.28f, FlipsAndSpins},
    {12, 4, 1.58f, Neither},       {13, 0, 1.28f, FlipsAndSpins}, {13, 1, 1.28f, FlipsAndSpins},
    {13, 2, 1.28f, FlipsAndSpins}, {14, 0, 3.62f, Neither},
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

/// Rides the line as it is proved, but with this throw of the trick stick at one take-off.
Landing RideLaunch(const Launch& launch, Vec2 flick) {
    const Proof& proof = kProofs[launch.mission];
    std::vector<Leg> line = proof.line;
    std::vector<Leg> lap = proof.lap;
    int jump = 0;
    for (std::vector<Leg>* legs : {&line, &lap}) {
        for (Leg& leg : *legs) {
            if (leg.move == Leg::Move::Jump && jump++ == launch.jump) leg.flick = flick;
        }
    }
    MissionRider player;
    Equip(proof.tricks);
    player.start(proof.mission);
    player.ride(line, lap);
    return std::ssize(player.landings) > launch.jump ? player.landings[launch.jump] : Landing{.fell = true};
}

class Launches : public testing::TestWithParam<Launch> {};

TEST_P(Launches, FlyTheirTimeAndLandAFullFlipOrSpinWithinThirtyDegrees) {
    const Launch& launch = GetParam();
    EXPECT_NEAR(RideLaunch(launch, {}).seconds, launch.seconds, kFlightTolerance);
    for (const auto& turn : kTurns) {
        const bool isSpin = turn.flick.x != 0;
        if (launch.lands == Neither || (launch.lands == SpinsOnly && !isSpin)) continue;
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
