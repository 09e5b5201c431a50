/*
 * Rides one skater over flat ground by stick and button and compares speed, height, turns, states,
 * camera and saved score with measured ranges. The fixture is itself the ride, so a test places
 * the rider, gives input, waits for a state or a time and then reads the rider and the log of what
 * happened on the way. One test adds a park part to ride onto.
 */
#include <gtest/gtest.h>

#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "rider/camera/camera_controller.h"
#include "rider/skater_run.h"
#include "rider/skater_score.h"
#include "state/db.h"
#include "support/ride.h"

namespace velmora {
namespace {

using enum SkaterState::State;

class Riding : public testing::Test, public Ride {
protected:
    Riding() : Ride(std::vector<Jib>{}) { place({}, 0); }
};

TEST_F(Riding, PushReachesTenAndTheRiderCoastsOn) {
    stick(Stick::Push, {0, 1});
    // The limit lies just under ten, which the speed may approach without meeting it exactly.
    // Afterwards five seconds without input may cost no more than about 1.5 of it.
    EXPECT_TRUE(until([&] { return rider().speed() > 9.95f; }, 2.5f));
    stick(Stick::Push, {});
    wait(5);
    EXPECT_GT(rider().speed(), 8.5f);
    EXPECT_EQ(riderState(), IDLE);
    EXPECT_NEAR(position().x, 0, 0.01);
    EXPECT_NEAR(log.highest, 0, 0.01);
}

TEST_F(Riding, TurnsKeepTheirSpeedAndTheBrakeStops) {
    place({}, 0, 10);
    stick(Stick::Push, {1, 0});
    wait(1);
    EXPECT_NEAR(rider().yy, 90, 4);
    EXPECT_GT(rider().speed(), 9);
    stick(Stick::Push, {0, -1});
    wait(1.5f);
    EXPECT_LT(rider().speed(), 0.2f);
    EXPECT_TRUE(log.saw(TURNRIGHT) && log.saw(BRAKE));
    EXPECT_TRUE(rideTo({-30, 0, -20}));
}

TEST_F(Riding, FullOllieRisesTwoMetresAndATapHalfOfThat) {
    place({}, 0, 10);
    ollie();
    ASSERT_TRUE(untilDown());
    EXPECT_NEAR(log.highest, 2.1, 0.15);
    EXPECT_EQ(rider().score->Points, 1);
    EXPECT_GT(rider().score->SumExScore, 0);
    EXPECT_TRUE(untilState(IDLE, 1));

    // This jump is measured on its own: the log has to start afresh, or the 2.1 m of the full
    // ollie would remain the highest point.
    place({}, 0, 10);
    tap("btnOllie");
    ASSERT_TRUE(untilDown());
    EXPECT_NEAR(log.highest, 1.05, 0.15);
}

TEST_F(Riding, FlipsAndSpinsLandFromFlatGround) {
    // Flick y turns the flip and flick x the spin, with the sign giving the direction. At 1.4 the
    // spin is one full turn, at 2.1 it is one and a half, 540 degrees, so that rider lands
    // backward and rolls on in FAKIE.
    const struct {
        Vec2 flick;
        float flipped;
        float spun;
        SkaterState::State after;
    } cases[] = {
        {{0, 2.1f}, 360, 0, IDLE},   {{0, -2.1f}, -360, 0, IDLE}, {{1.4f, 0}, 0, 360, IDLE},
        {{-1.4f, 0}, 0, -360, IDLE}, {{2.1f, 0}, 0, 540, FAKIE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flick.x << ", " << c.flick.y);
        place({}, 0, 10);
        ollie(c.flick);
        ASSERT_TRUE(untilDown());
        EXPECT_TRUE(untilState(c.after, 1.5f));
        EXPECT_FALSE(log.saw(FALLOVER));
        EXPECT_NEAR(log.flipped, c.flipped, 10);
        EXPECT_NEAR(log.spun, c.spun, 25);
        EXPECT_GT(rider().speed(), 9);
    }
}

TEST_F(Riding, EveryTrickOfTheLotteryLandsFromFlatGround) {
    DBTrick& tricks = DB::instance().dbTrick;
    for (int id = 0; id <= DBTrick::kPlainHop; ++id) {
        // With the same trick in each slot, the lottery can draw nothing else.
        std::ranges::fill(tricks.queueTrickA, tricks.GetTrickInfo(id));
        place({}, 0, 10);
        ollie();
        EXPECT_TRUE(untilState(RANDING, 1.6f)) << id;
        EXPECT_FALSE(log.saw(AIR) || rider().IsPauseTrick) << id;
    }
}

TEST_F(Riding, HalfAFlipEndsInATumbleAndTheRiderGetsUp) {
    place({0, 0, 50}, 0, 10);
    // The flick is less than half of the 2.1 that makes a full flip, so the board comes down the
    // wrong way up.
    ollie({0, 0.9f});
    ASSERT_TRUE(untilState(FALLOVER));
    const Vec3 spot = position();
    const auto& bones = rider().skst->rgdRigis;

    // The two waits enclose the end of the tumble: at 1.9 s the rider still lies, at 2.1 s it has
    // to be up, and the log is emptied so that only a new fall would show.
    wait(1.9f);
    const Vec3 hip = rider().skst->GetHipPosition();
    EXPECT_EQ(riderState(), FALLOVER);
    EXPECT_GT(hip.z, spot.z + 2);
    EXPECT_NEAR(hip.y, 0.25, 0.25);
    // The last bone is left out, and adding to the index instead of subtracting from the size
    // keeps an empty list from wrapping around.
    for (std::size_t i = 0; i + 1 < bones.size(); ++i) EXPECT_LT(distance(bones[i]->transform().position(), hip), 1.2f);

    wait(0.2f);
    log = {};
    wait(4);
    EXPECT_FALSE(log.saw(FALLOVER));
    EXPECT_EQ(riderState(), IDLE);
    EXPECT_EQ(rider().score->SumExScore, 0);
    EXPECT_LT(distance(position(), horizontal(spot)), 0.5f);
    EXPECT_LT(rider().Tra->forward().z, -0.99f);
}

TEST_F(Riding, EachFallFlipsTheTumbleAtOnceAndTwoSecondsLater) {
    place({0, 0, 50}, 0, 10);
    rider().fallOver();
    // Falls at 0 s and 1 s each flip the tumble at once and again two seconds later, so it changes
    // at 0, 1, 2 and 3 s. The samples at 0.5, 1.5, 2.5 and 3.5 s read on, off, on, off.
    std::vector<bool> limp;
    for (int second = 0; second < 4; ++second) {
        if (second == 1) rider().fallOver();
        wait(0.5f);
        limp.push_back(rider().Rigi->isKinematic());
        wait(0.5f);
    }
    EXPECT_EQ(limp, (std::vector<bool>{true, false, true, false}));
}

TEST_F(Riding, OnlyAFastSidewaysLandingIsAFall) {
    // Speed and angle must both be bad. At the rate of 360 degrees for 1.4, a flick of 1 would
    // come to about 257, nearly sideways, and 0.68 to about 175, nearly backward.
    const struct {
        float speed;
        Vec2 flick;
        bool falls;
    } cases[] = {{17, {1, 0}, true}, {9, {1, 0}, false}, {17, {0.68f, 0}, false}};
    for (const auto& c : cases) {
        place({}, 0, c.speed);
        ollie(c.flick);
        ASSERT_TRUE(untilDown());
        EXPECT_EQ(log.saw(FALLOVER), c.falls) << c.speed << " at " << log.spun;
    }
}

TEST_F(Riding, ManualSelectionPicksBySectorAndSpinsByFlick) {
    DB::instance().SwitchAutoManual(1);
    DBTrick& tricks = DB::instance().dbTrick;
    // Slot n holds trick n + 10, so the trick's ID tells the slot: a flick to the upper left gives
    // 17, slot 7, and one to the right gives 12, slot 2.
    for (int slot = 0; slot < DBTrick::kQueueSlots; ++slot) tricks.queueTrickA[slot] = tricks.GetTrickInfo(slot + 10);
    const auto jump = [&](Vec2 flick) {
        place({}, 0, 10);
        ollie(flick);
        untilState(OLLIE);
        return std::pair(rider().TrickInfoOnAir->ID, rider().score->CurrentScore);
    };
    EXPECT_EQ(jump({}).first, DBTrick::kPlainHop);
    EXPECT_EQ(jump({-1, 1}).first, 17);
    const auto [id, fresh] = jump({2, 0});
    EXPECT_EQ(id, 12);
    EXPECT_LT(jump({2, 0}).second, fresh * 0.35f);
    EXPECT_EQ(rider().spinType, Skater::SpinType::NONE);

    // The spin is set by the push stick during the jump and outlasts the stick's return to the
    // centre.
    stick(Stick::Push, {-1, 0});
    wait(0.1f);
    stick(Stick::Push, {});
    wait(0.1f);
    EXPECT_EQ(rider().spinType, Skater::SpinType::LEFT);
}

TEST_F(Riding, EveryStateIsReachedAndLeftAgain) {
    build({{.idPrefab = 62, .pos = {50, 0, 20}}});
    std::set<SkaterState::State> seen;
    const auto play = [&](Vec3 from, float speed, std::string_view script) {
        place(from, 0, speed);
        run(script);
        stick(Stick::Push, {});
        EXPECT_TRUE(untilState(IDLE)) << script;
        // Merged only after the rider is back in IDLE, so that the states on the way out of a
        // trick count too.
        seen.merge(log.states);
    };
    play({}, 0, "stick push 0 1\nwait 1\nstick push 1 0\nwait 1\nstick push -1 0\nwait 1\nstick push 0 -1\nwait 1");
    play({}, -6, "wait 1.5\nstick push 0 1\nwait 2");
    play({}, 9, "press btnOllie\nstick trick 0 1\nwait 0.3\nrelease btnOllie\nstick trick 0 0\nwait 4");
    play({50, 0, 0}, 9, "wait 4");
    play({}, 9,
         "tap btnTailManual\nwait 1\ntap btnSkateBack\nwait 0.5\ntap btnNoseManual\nwait 1\nstick push 0 -1\nwait 1");
    play({}, 9, "tap btnCoffin\nwait 2\ntap btnOllie\nwait 2\ntap btnSkateBack");
    play({}, 0,
         "tap btnRun\nwait 0.5\nstick push 1 0\nwait 0.5\nstick push 0 0\nwait 0.5\nstick push -1 0\nwait 0.5\n"
         "stick push 0 1\nwait 1\ntap btnOllie\nwait 2.5\ntap btnSkateBack");
    play({}, 0, "tap BtnMenu\nwait 1\nkey Escape\nwait 0.2");
    // Value 0 is skipped and NOSEMANUAL is the last one checked; a state added behind it would
    // need a new limit here.
    for (int state = 1; state <= static_cast<int>(NOSEMANUAL); ++state) {
        const auto expected = static_cast<SkaterState::State>(state);
        EXPECT_TRUE(seen.contains(expected)) << StateName(expected);
    }
}

TEST_F(Riding, TheCameraSettlesBehindTheRiderAndDoesNotFollowASpin) {
    const Transform& camera = rider().cameraController->transform();
    place({}, 90, 10);
    wait(3);
    EXPECT_NEAR(camera.eulerAngles().y, 90, 0.5);
    // Heading 90 is along +x, so behind the rider means a negative x.
    EXPECT_LT(distance(camera.position(), position() + Vec3{-3.1f, 1.4f, 0}), 0.2f);
    ollie({2, 0});
    wait(1);
    EXPECT_NEAR(camera.eulerAngles().y, 90, 0.5);
    EXPECT_GT(camera.eulerAngles().x, 10);
}

TEST_F(Riding, NinetySecondsOfTricksAwardExThatSurvivesARestart) {
    const int before = DB::instance().CurrentEx;
    while (game().time().now < 90) {
        place({}, 0, 10);
        ollie({0, 2.1f});
        untilDown();
    }
    const int after = DB::instance().CurrentEx;
    EXPECT_GT(after, before);
    // A single jump gives a point, and 90 s hold far more than twelve jumps, so the points must
    // have been cashed in on the way.
    EXPECT_LT(rider().score->Points, 12);
    restart();
    waitForRiding();
    EXPECT_EQ(DB::instance().CurrentEx, after);
}

}  // namespace
}  // namespace velmora
