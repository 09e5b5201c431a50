/*
 * Runs each mission along its proof's line, where the record must reach the mission's score, and
 * again without input, where the rider must stay put and score nothing.
 */
#include <gtest/gtest.h>

#include "lines.h"
#include "state/db.h"

namespace velmora {
namespace {

class Mission : public testing::TestWithParam<int> {
protected:
    const Proof& proof = kProofs[GetParam()];
    MissionRider player;
};

TEST_P(Mission, CanBeBeaten) {
    Equip(proof.tricks);
    player.start(proof.mission);
    player.ride(proof.line, proof.lap);
    EXPECT_GE(player.record(), DB::instance().dbMis.GetMissionInfo(proof.mission)->MissionScore);
}

TEST_P(Mission, StartsOnSolidFootingAndIsNotBeatenByStandingStill) {
    player.start(proof.mission);
    const Vec3 start = player.position();
    player.wait(5);
    EXPECT_LT(distance(player.position(), start), 0.5f);
    EXPECT_GT(start.y, -0.5f);
    // record() waits for the verdict, so the zero covers more than the five seconds above.
    EXPECT_EQ(player.record(), 0);
}

INSTANTIATE_TEST_SUITE_P(All, Mission, testing::Range(0, DBMission::kMissionCount));

}  // namespace
}  // namespace velmora
