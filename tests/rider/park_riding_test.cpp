#include <gtest/gtest.h>

#include "park/jib_kinds.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "rider/skater_grind.h"
#include "rider/skater_score.h"
#include "rider/triggers/grind_col.h"
#include "state/db.h"
#include "support/ride.h"

namespace velmora {
namespace {

using enum SkaterState::State;

class ParkRiding : public testing::Test, public Ride {
protected:
    /// The speed that the rider would have at height 0: a snag is a sudden loss of it.
    float energy() { return std::sqrt(std::pow(rider().speed(), 2.0f) + 2 * Physics::kGravity * position().y); }
};

/// Whenever the rolling rider loses speed at once, something steep must really stand in its way.
void ExpectNoFalseCrash(Ride& ride, const std::string& where) {
    Skater& rider = ride.rider();
    for (int frame = 0; frame < 180; ++frame) {
        const Vec3 velocity = rider.Rigi->velocity();
        const Vec3 ball = rider.Tra->transformPoint(rider.colMain->center());
        const bool wasRolling = ride.riderState() == IDLE && rider.DisHigh == 0 && velocity.y > -3;
        ride.frame();
        if (!wasRolling || rider.speed() > length(velocity) - 2) continue;
        auto& physics = app().service<Physics>();
        const bool underWheels =
            physics.sphereCast(ball + kUp * 0.15f, 0.25f, velocity, 1, &rider.object()).has_value();
        // A post or a bar that the ball rolls under stops the body, between the hips and the neck.
        const auto atBody = [&](float height) {
            const Vec3 body = rider.Tra->position() + kUp * height;
            return physics.sphereCastScenery(Collider::Role::Obstacle, body, 0.25f, velocity, 1).has_value();
        };
        EXPECT_TRUE(underWheels || atBody(0.85f) || atBody(1.3f))
            << where << " at " << ball.x << ", " << ball.y << ", " << ball.z;
        return;
    }
}

TEST_F(ParkRiding, RollsUpEveryRampWithoutSnagging) {
    const struct {
        int kind;
        float height;
    } ramps[] = {{5, 1.5f}, {8, 1.5f},  {9, 2},     {10, 2.5f}, {17, 1.5f}, {71, 4},    {75, 0.7f}, {76, 2.5f},
                 {73, 2},   {80, 0.6f}, {77, 0.5f}, {74, 1},    {78, 0.6f}, {79, 0.8f}, {65, 1.2f}};
    for (const auto& ramp : ramps) {
        for (const Vec3 scale : {kOne, Vec3{2, 1.2f, 2}}) {
            SCOPED_TRACE(testing::Message() << "kind " << ramp.kind << " at " << scale.z);
            build({{.idPrefab = ramp.kind, .sca = scale}});
            place({0.1f, 0, -18}, 0, 11);
            EXPECT_TRUE(until([&] { return position().y > ramp.height * scale.y - 0.2f; }, 4));
            EXPECT_GT(energy(), 9);
            wait(5);
            EXPECT_FALSE(log.saw(FALLOVER));
            EXPECT_TRUE(rider().skst->isIn(IDLE, FAKIE)) << StateName(riderState());
        }
    }
}

TEST_F(ParkRiding, RollsUpCornersAndTheBigRampsWithoutSnagging) {
    const struct {
        std::vector<int> kinds;
        Vec3 start;
        float heading;
        float height;
    } runs[] = {
        {{6, 7}, {-14, 0, -14.3f}, 45, 1},
        {{11, 12, 13, 18, 99}, {14, 0, -14.3f}, -45, 0.5f},
        {{14, 15, 16, 19, 81}, {14, 0, -14.3f}, -45, 1.2f},
        {{56}, {0, 0, -36}, 0, 4},
        {{57}, {0, 0.1f, -16}, 0, 4},
        {{63}, {0, 0.6f, 0}, 90, 4},
        {{64, 66}, {0, 0.1f, -2}, 0, 3},
    };
    for (const auto& run : runs) {
        for (const int kind : run.kinds) {
            SCOPED_TRACE(testing::Message() << "kind " << kind);
            build({{.idPrefab = kind, .sca = kOne}});
            place(run.start, run.heading, 11);
            EXPECT_TRUE(until([&] { return position().y > run.height; }, 4));
            EXPECT_GT(energy(), 9);
            EXPECT_FALSE(log.saw(FALLOVER));
        }
    }
}

TEST_F(ParkRiding, AirsOutOfAQuarterPipeAndComesBackIn) {
    const struct {
        int kind;
        float scale;
        float lip;
        bool jumps;
        Vec2 flick;
    } airs[] = {{9, 1, 2, false, {}},   {10, 1, 2.5f, false, {}}, {9, 1.5f, 3, false, {}},
                {9, 1.5f, 3, true, {}}, {10, 1, 2.5f, true, {}},  {9, 1.5f, 3, true, {2.1f, 0}}};
    for (const auto& air : airs) {
        SCOPED_TRACE(testing::Message() << "kind " << air.kind << " at " << air.scale << ", jumps " << air.jumps);
        build({{.idPrefab = air.kind, .sca = {4, air.scale, air.scale}}});
        place({0, 0, -15}, 0, 10.5f);
        if (air.jumps) ollie(air.flick, [&] { return position().y > air.lip - 0.6f; });
        EXPECT_TRUE(until([&] { return log.highest > air.lip + 1 && position().z < -6; }, 8));
        EXPECT_FALSE(log.saw(FALLOVER));
        EXPECT_GT(rider().speed(), 6);
    }
}

TEST_F(ParkRiding, GrindsRailsLedgesAndBoostRailsFromEndToEnd) {
    const struct {
        int kind;
        float length;
        float x;
        float takeOff;  ///< How far before the near end; 0 rides straight on.
        float leastExitSpeed;
    } lines[] = {{27, 12, 0.1f, 11, 12}, {29, 20, -0.2f, 11, 12}, {37, 12, 0, 13, 12},
                 {22, 12, 0.6f, 11, 11}, {4, 8, -1, 13, 11},      {62, 12, 0, 0, 25}};
    for (const auto& line : lines) {
        SCOPED_TRACE(testing::Message() << "kind " << line.kind);
        build({{.idPrefab = line.kind, .pos = {0, 0, line.length / 2}}});
        place({line.x, 0, -25}, 0, 10);
        wait(0.2f);
        rider().score->clearRide();
        if (line.takeOff > 0) ollie({}, [&] { return position().z > -line.takeOff; });
        EXPECT_TRUE(until([&] { return position().z > line.length + 1; }, 6));
        EXPECT_GT(log.ground, line.length - 2);
        EXPECT_GT(rider().speed(), line.leastExitSpeed);
        EXPECT_TRUE(untilState(RANDING));
        EXPECT_EQ(rider().score->Points, 5);
        wait(3);
    }
}

// A rider jumping on is put on the rail's line as far from its middle as he is, on his own side; on a rail that has
// once been sloped he keeps his height.
TEST_F(ParkRiding, ARiderIsPutOnTheRailWhereHeJumpsOn) {
    build({{.idPrefab = 29, .pos = {0, 0, 10}}});
    GrindCol& trigger = *app().scene().findComponent<GrindCol>();
    const Vec3 middle = trigger.transform().position();
    const struct {
        Vec3 from;  ///< Of the middle.
        float tilt;
        Vec3 expected;
    } cases[] = {
        {{0.3f, 0.5f, -2}, 0, {0, 0, -2.0224f}},
        {{-0.3f, 0.5f, 4}, 0, {0, 0, 4.0112f}},
        {{0.5f, 0.5f, 0.2f}, 0, {0, 0, -0.5385f}},  // both points are within a metre: the first is taken
        {{0.3f, 0.5f, -2}, 5, {0, 0.5f, -2.0224f}},
        {{0.3f, 0.3f, 4}, 0, {0, 0.3f, 4.0112f}},  // levelled again, but sloped once
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << vecToStr(c.from) << " tilted " << c.tilt);
        trigger.transform().setRotation(Quat::euler(c.tilt, trigger.transform().eulerAngles().y, 0));
        place({0, 0, -30}, 0);
        rider().Tra->setPosition(middle + c.from);
        rider().Rigi->setVelocity(kForward * 10);
        trigger.onTriggerEnter(*rider().colMain);
        const Vec3 put = position() - middle;
        EXPECT_NEAR(put.x, c.expected.x, 0.01f);
        EXPECT_NEAR(put.y, c.expected.y, 0.01f);
        EXPECT_NEAR(put.z, c.expected.z, 0.01f);
        trigger.onTriggerExit(*rider().colMain);
    }
}

TEST_F(ParkRiding, ARiderWhoStallsOnARailIsPushedOff) {
    build({{.idPrefab = 29}});
    rider().Tra->setPose({0, 2.5f, 0}, {});
    rider().yy = 0;
    ASSERT_TRUE(untilState(GRIND));
    EXPECT_TRUE(untilState(OLLIE, 1.5f));
    EXPECT_TRUE(untilState(IDLE));
    EXPECT_NEAR(position().y, 0, 0.01);
}

/// Rolls up each bank and kicker of the park, and over whatever adjoins it.
TEST(StarterPark, SeamsAreCrossedWithoutAFalseCrash) {
    int crossings = 0;
    for (int seed = 1; seed <= 5; ++seed) {
        Ride ride(seed);
        DB::instance().RemoveBots();
        for (const GameObject* ramp : app().scene().findAllWithTag(kJibTag)) {
            const int kind = KindOf(ramp->name());
            const Transform& frame = ramp->transform();
            if ((kind != 5 && kind != 8 && kind != 17) || frame.position().y != 0) continue;
            const Vec3 start = frame.transformPoint({0.3f, 0, kind == 17 ? -4.0f : -2.5f}) - frame.forward() * 2;
            if (app().service<Physics>().checkSphere(start + kUp * 1.1f, 1)) continue;
            ride.place(start, frame.eulerAngles().y, 7.5f);
            ExpectNoFalseCrash(ride, ramp->name());
            ++crossings;
        }
    }
    EXPECT_GT(crossings, 30);
}

TEST_F(ParkRiding, ARailCrossedSquarelyIsNotGround) {
    build({{.idPrefab = 37, .rot = {0, 50, 0}}});
    place({0, 0, -25}, 0, 10);
    ollie({}, [&] { return position().z > -13; });
    wait(3);
    EXPECT_FALSE(log.saw(GRIND));
}

TEST_F(ParkRiding, AWallThrowsTheRiderBack) {
    build({{.idPrefab = 85}});
    place({0, 0, -8}, 0, 10);
    wait(1.5f);
    EXPECT_NEAR(rider().Rigi->velocity().z, -2.8, 0.3);
}

// The ball rolls under a handrail's bar and between its posts; the body does not.
TEST_F(ParkRiding, AHandrailAtNeckHeightAndItsPostsStopTheBody) {
    const struct {
        const char* what;
        float yaw, speed;
        bool falls;
    } cases[] = {
        {"bar, fast", 90, 8, true},
        {"bar, slow", 90, 3, false},
        {"end post, slow", 0, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        build({{.idPrefab = 26, .rot = {0, c.yaw, 0}}});
        // Across the bar at its middle, or along it into the post at its end, 4 m from the middle.
        const float stop = c.yaw == 0 ? -4 : 0;
        place({0, 0, stop - 8}, 0, c.speed);
        float farthest = -100;
        for (int frame = 0; frame < 240 && riderState() != FALLOVER; ++frame) {
            this->frame();
            farthest = std::max(farthest, position().z);
        }
        EXPECT_LT(farthest, stop - 0.2f);
        EXPECT_EQ(log.saw(FALLOVER), c.falls);
    }
}

TEST_F(ParkRiding, ATrampolineThrowsARiderWhoFallsOntoIt) {
    build({{.idPrefab = kTrampolineKind}});
    place({0, 0, -25}, 0, 10);
    ollie({}, [&] { return position().z > -15; });
    wait(3);
    EXPECT_GT(log.highest, 3);
    EXPECT_TRUE(untilState(IDLE, 8));
}

TEST_F(ParkRiding, WarpGatesLeadToEachOtherOnce) {
    build({{.idPrefab = kWarpGateKind}, {.idPrefab = kWarpGateKind, .pos = {60, 0, 0}}});
    for (const float x : {0.0f, 60.0f}) {
        place({x, 0, -8}, 0, 10);
        wait(3);
        EXPECT_NEAR(position().x, 60 - x, 0.1);
        EXPECT_GT(position().z, 15);
    }
}

TEST_F(ParkRiding, OnlyARunnerClimbsStairs) {
    build({{.idPrefab = 32}});
    place({0, 0, -10}, 0, 8);
    wait(2);
    EXPECT_LT(log.highest, 1);
    place({0, 0, -10}, 0);
    run("tap btnRun\nstick push 0 1");
    EXPECT_TRUE(until([&] { return position().y > 1.45f; }, 3));
}

}  // namespace
}  // namespace velmora
