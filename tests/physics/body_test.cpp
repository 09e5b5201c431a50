/*
 * Steps the physics by hand and compares where bodies end up with values worked out from
 * mechanics. The tests build scenery and riders with the fixture's helpers, which put them into
 * the current app. Where a case needs an empty world, it makes its own TestApp and steps that
 * app's physics instead of the fixture's. A step lasts 0.02 s, so 50 steps are one second.
 */
#include "physics_fixture.h"
#include "platform/physics/joint.h"

namespace velmora {
namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, AForceActsOnceAndGravityAlways) {
    Rigidbody& rider = AddRider({0, 100, 0});
    rider.addForce({5500, 0, 0});
    step(50);
    // 5500 N on 55 kg is 100 m/s², and one step of 0.02 s makes that 2 m/s. A force that stayed on
    // would reach 100 m/s after the 50 steps.
    EXPECT_FLOAT_EQ(rider.velocity().x, 2);
    EXPECT_NEAR(rider.velocity().y, -9.81, 1e-3);

    rider.setKinematic(true);
    rider.addForce({5500, 0, 0});
    const Vec3 held = rider.transform().position();
    step(5);
    EXPECT_EQ(rider.transform().position(), held);
}

TEST_F(Bodies, CrossSeamsAndSmallLipsAt40MetresASecondWithoutAHop) {
    for (const float lip : {0.0f, 0.02f}) {
        TestApp own;
        for (int tile = 0; tile < 40; ++tile) {
            // Tiles are 3.1 m long and alternate between a mesh strip and a box whose top is level
            // with it; each third one is raised by the lip. The ride covers 140 * 0.02 * 40 = 112
            // m and so ends before the last tile does, at 122.45 m.
            const Vec3 at{0, tile % 3 == 2 ? lip : 0, 3.1f * static_cast<float>(tile)};
            if (tile % 2 == 0) Place(at).add<MeshCollider>(Strip({{-1.55f, 0}, {1.55f, 0}}));
            if (tile % 2 == 1) AddBox(at + kDown, {20, 2, 3.1f});
        }
        Rigidbody& rider = AddRider({}, {1, 0, 40});
        for (int i = 0; i < 140; ++i) {
            own.service<Physics>().stepPhysics();
            // Allows heights from 5 mm below the lower tiles to 5 mm above the raised ones.
            ASSERT_NEAR(rider.transform().position().y, lip / 2, lip / 2 + 0.005) << "step " << i;
            ASSERT_LT(rider.velocity().y, 0.01);
        }
        EXPECT_NEAR(rider.velocity().z, 40, 0.05);
    }
}

// The curve is a chain of flat facets, so each joint between two facets could cost speed. The
// rider must still keep nearly all the speed that energy conservation allows, and must not gain
// any worth noting.
TEST_F(Bodies, LeaveAQuarterPipeWithTheSpeedThatGravityLeaves) {
    const struct {
        int facets;
        float speed;
    } cases[] = {{6, 12}, {12, 12}, {12, 40}, {32, 25}};
    constexpr float kRadius = 3;
    for (const auto& c : cases) {
        TestApp own;
        AddGround();
        std::vector<Vec2> profile;
        for (int i = 0; i <= c.facets; ++i) {
            const float angle = 90.0f * static_cast<float>(i) / static_cast<float>(c.facets);
            profile.push_back({kRadius * sinDeg(angle), kRadius * (1 - cosDeg(angle))});
        }
        Place({0, 0, 5}).add<MeshCollider>(Strip(profile));
        Rigidbody& rider = AddRider({}, kForward * c.speed);
        for (int i = 0; i < 200 && rider.transform().position().y < kRadius; ++i) own.service<Physics>().stepPhysics();

        // v² = v0² - 2gh: entering at 12 m/s, a rider 3 m up has sqrt(144 - 58.86), about 9.2 m/s.
        // The real height is used because the last step overshoots the rim.
        const float ideal = std::sqrt(c.speed * c.speed - 2 * 9.81f * rider.transform().position().y);
        EXPECT_GT(rider.velocity().y, 0.95f * ideal) << c.facets << " facets at " << c.speed;
        EXPECT_LT(length(rider.velocity()), 1.03f * ideal);
    }
}

TEST_F(Bodies, StopAtAThinWallAt150MetresASecond) {
    AddGround();
    AddBox({0, 2, 50}, {20, 4, 0.02f});
    // At 150 m/s a step covers 3 m, far more than the 2 cm wall. The shifted starts make the
    // riders meet it at different points within a step, and 1 m between them sideways keeps
    // spheres 0.8 m wide from touching.
    for (int i = 0; i < 8; ++i) {
        const auto offset = static_cast<float>(i);
        Rigidbody& rider = AddRider({offset, 0, offset * 0.41f}, kForward * 150);
        step(40);
        EXPECT_NEAR(rider.transform().position().z, 50 - kRiderRadius, 0.02);
        EXPECT_LT(length(rider.velocity()), 0.01);
    }
}

TEST_F(Bodies, RideAlongARidgeAndRestInAGroove) {
    AddBox({}, {1, 1, 100}).transform().setEulerAngles({0, 0, 45});
    Rigidbody& grinder = AddRider({0, 0.75f, -40}, kForward * 20);
    Place({50, 0, 0}).add<MeshCollider>(Strip({{-2, 4}, {0, 0}, {2, 4}}));
    Rigidbody& wedged = AddRider({50, 3, 0.3f});
    for (int i = 0; i < 150; ++i) {
        // Balance on an edge is unstable, so sideways speed is removed before each step.
        grinder.setVelocity(grinder.velocity() * Vec3{0, 1, 1});
        step();
    }
    // The edge of a unit box turned by 45 degrees lies at half its diagonal, 0.707.
    EXPECT_NEAR(grinder.transform().position().y, 0.707, 0.01);
    EXPECT_NEAR(grinder.velocity().z, 20, 0.05);
    EXPECT_LT(length(wedged.velocity()), 0.01);
    // The groove's sides have slope 2, so a sphere touching both has its centre at radius *
    // sqrt(5). Its lowest point, which is the body's position, is one radius less, about 0.49.
    EXPECT_NEAR(wedged.transform().position().y, kRiderRadius * (std::sqrt(5.0f) - 1), 0.02);
}

TEST_F(Bodies, ComeOutOfWhatTheyAreTeleportedIntoWithoutSpeed) {
    AddGround();
    AddBox({0, 1, 20}, {10, 2, 10});
    Rigidbody& sunken = AddRider({0, -0.6f, 0});
    // The sphere's centre is 0.4 above the box's bottom and 1.6 below its top, yet it must come
    // out at the top and not into the ground.
    Rigidbody& boxedIn = AddRider({0, 0, 20});
    step(3);
    EXPECT_NEAR(sunken.transform().position().y, 0, 0.01);
    EXPECT_NEAR(boxedIn.transform().position().y, 2, 0.01);
    EXPECT_LT(length(sunken.velocity()) + length(boxedIn.velocity()), 0.01);
}

// Equal masses share 10 m/s as 5 and 5: they do not bounce apart, and the ground takes no speed.
TEST_F(Bodies, ShareTheirMomentumWhenTheyMeet) {
    AddGround();
    Rigidbody& moving = AddRider({}, kForward * 10);
    Rigidbody& standing = AddRider({0, 0, 3});
    step(50);
    EXPECT_NEAR(moving.velocity().z, 5, 0.05);
    EXPECT_NEAR(standing.velocity().z, 5, 0.05);
}

// The capsule hangs from the object's origin, which is thus the bone's upper end and the place
// where a joint holds it. A next bone goes 0.4 lower, at the other end.
Rigidbody& AddBone(GameObject& object, float mass = 5) {
    object.add<CapsuleCollider>(0.06f, 0.4f, CapsuleCollider::Axis::Y, kDown * 0.2f);
    return object.add<Rigidbody>(mass, Rigidbody::Motion::Tumbling);
}

TEST_F(Bodies, AJointBendsOnlyAsFarAsItsLimits) {
    for (const Vec3 axis : {kRight, kUp, kForward}) {
        for (const float direction : {1.0f, -1.0f}) {
            // The huge mass keeps the thigh practically still while the shin pulls on it.
            Rigidbody& thigh = AddBone(Place({}), 1e6f);
            Rigidbody& shin = AddBone(Place(kDown * 0.4f, &thigh.object()));
            shin.object().add<Joint>(thigh, JointLimits{axis * -10, axis * 60});
            thigh.useGravity = shin.useGravity = false;
            for (int i = 0; i < 100; ++i) {
                // Setting the spin anew before each step drives the shin against its limit: free,
                // it would turn 4 rad/s * 2 s = 8 rad, far beyond 60 degrees.
                shin.setAngularVelocity(axis * direction * 4);
                step();
            }
            const Quat expected = Quat::angleAxis(direction > 0 ? 60 : -10, axis);
            EXPECT_LT(angleBetween(shin.transform().localRotation(), expected), 3);
            thigh.object().destroy();
        }
    }
}

// Throws five jointed bones at the ground and a 2 cm wall. They fly 0.8 m forward per step, so
// they could skip the wall if just their end positions were tested. Returns the last bone's
// resting place so that two runs can be compared.
Vec3 WhereAThrownChainLands() {
    TestApp own;
    AddGround();
    AddBox({0, 2, 12}, {20, 4, 0.02f});
    std::vector<Rigidbody*> bones{&AddBone(Place({0, 3, 0}))};
    while (bones.size() < 5) {
        Rigidbody& above = *bones.back();
        bones.push_back(&AddBone(Place(kDown * 0.4f, &above.object())));
        bones.back()->object().add<Joint>(above, JointLimits{{-60, -20, -60}, {60, 20, 60}});
    }
    for (Rigidbody* bone : bones) bone->setVelocity({1, -15, 40});
    own.runFor(5);
    for (const Rigidbody* bone : bones) {
        EXPECT_NEAR(bone->transform().position().y, 0.1, 0.1);
        EXPECT_LT(bone->transform().position().z, 12);
        EXPECT_LT(length(bone->velocity()), 0.5);
        if (bone != bones[0]) {
            // Checks that the joint has not stretched: each bone still hangs within 2 cm of its
            // place on the one above.
            EXPECT_LT(distance(bone->transform().localPosition(), kDown * 0.4f), 0.02);
        }
    }
    return bones.back()->transform().position();
}

TEST_F(Bodies, ARagdollHoldsTogetherTunnelsNowhereAndFallsTheSameWayTwice) {
    EXPECT_EQ(WhereAThrownChainLands(), WhereAThrownChainLands());
}

}  // namespace
}  // namespace velmora
