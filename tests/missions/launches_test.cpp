#include <gtest/gtest.h>

#include "lines.h"
#include "state/db.h"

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
    {2, 2, 1.28f, FlipsAndSpins},  {3, 0, 1.28f, FlipsAndSpins},  {3, 1, 1.28f, FlipsAndSpins},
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

/// Rides the line as it is proved, but with one take-off made earlier and with this throw of the trick stick.
class Rerun {
public:
    Rerun(const Launch& launch, float metresEarlier, Vec2 flick) : jump_(launch.jump) {
        const Proof& proof = kProofs[launch.mission];
        Equip(proof.tricks);
        player_.start(proof.mission);
        const Vec3 start = player_.position();
        const Proof moved = TakenEarlier(proof, {start.x, start.z}, launch.jump, metresEarlier, flick);
        player_.ride(moved.line, moved.lap);
    }

    Landing landing() const {
        return std::ssize(player_.landings) > jump_ ? player_.landings[jump_] : Landing{.fell = true};
    }

    int record() { return player_.record(); }

private:
    int jump_;
    MissionRider player_;
};

/// Rides the line as it is proved, but with this throw of the trick stick at one take-off.
Landing RideLaunch(const Launch& launch, Vec2 flick) {
    return Rerun(launch, 0, flick).landing();
}

std::string LaunchName(const testing::TestParamInfo<Launch>& param) {
    return "m" + std::to_string(param.param.mission) + "_jump" + std::to_string(param.param.jump);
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

/// The take-offs of the cards that a newcomer clears whatever he throws in the last metres before the lip: the third
/// card's kicker, the fourth card's funbox kicker and table, and the two kickers of "07".
const Launch kNewcomerLaunches[] = {kLaunches[0], kLaunches[1], kLaunches[2], kLaunches[4], kLaunches[5]};

class Newcomer : public testing::TestWithParam<Launch> {};

/// A newcomer throws the stick somewhere in the last metres before the lip, and rides the line on after it.
TEST_P(Newcomer, ClearsTheCardWithATenthToSpareFromAnywhereInTheLastThreeMetresBeforeTheLip) {
    const Launch& launch = GetParam();
    for (const auto& turn : kTurns) {
        for (const float metres : {0.0f, 1.0f, 2.0f, 3.0f}) {
            SCOPED_TRACE(testing::Message() << turn.name << ", " << metres << " m before the lip");
            Rerun run(launch, metres, turn.flick);
            EXPECT_GE(run.record(), DB::instance().dbMis.GetMissionInfo(launch.mission)->MissionScore * 1.1f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Card, Newcomer, testing::ValuesIn(kNewcomerLaunches), LaunchName);

INSTANTIATE_TEST_SUITE_P(Mission, Launches, testing::ValuesIn(kLaunches), LaunchName);

}  // namespace
}  // namespace velmora
