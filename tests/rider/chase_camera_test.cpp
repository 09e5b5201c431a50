#include <gtest/gtest.h>

#include "platform/physics/rigidbody.h"
#include "rider/camera/camera_controller.h"
#include "support/ride.h"

namespace velmora {
namespace {

using enum SkaterState::State;

class ChaseCamera : public testing::Test, public Ride {
protected:
    ChaseCamera() : Ride(std::vector<Jib>{}), camera(*rider().cameraController) {}

    /// Holds the rider in that state and at that velocity, with nothing of its own riding to change them.
    void hold(SkaterState::State state, Vec3 at, Vec3 velocity, float seconds) {
        Skater& skater = rider();
        skater.setEnabled(false);
        skater.Rigi->useGravity = false;
        skater.Tra->setPosition(at);
        skater.skst->ToState(state, true);
        for (float left = seconds; left > 0; left -= 1 / 60.0f) {
            skater.Rigi->setVelocity(velocity);
            frame();
        }
    }

    /// Of the camera from its usual place behind and above the rider's body centre, as that was before the rider's
    /// last physics step moved it.
    Vec3 offset(float height) {
        const float yaw = camera.transform().eulerAngles().y;
        const Vec3 behind{-sinDeg(yaw) * 3, height, -cosDeg(yaw) * 3};
        const Vec3 centre = rider().GetCenterOfBodyPosition() - rider().Rigi->velocity() * kStep;
        return camera.transform().position() - centre - behind;
    }

    CameraController& camera;
};

TEST_F(ChaseCamera, InTheAirLooksDownAndLiftsByTheSteepnessAndSpeedOfTheDrop) {
    const struct {
        float speed, rise;
        float pitch, lift;
    } cases[] = {{20, -1, 60, 2.1f}, {20, -0.95f, 60, 1.75f}, {20, -0.85f, 50, 1.05f}, {20, -0.75f, 40, 0.35f},
                 {20, -0.5f, 34, 0}, {15, -1, 60, 1.05f},     {10, -1, 60, 0}};
    for (const auto& c : cases) {
        const Vec3 velocity = Vec3{0, c.rise, std::sqrt(1 - c.rise * c.rise)} * c.speed;
        hold(AIR, {0, 1000, 0}, velocity, 4);
        EXPECT_NEAR(camera.transform().eulerAngles().x, c.pitch, 1.2f) << c.rise << " at " << c.speed;
        const Vec3 lift = offset(1.21f);
        EXPECT_NEAR(dot(lift, camera.transform().up()), c.lift, 0.03f) << c.rise << " at " << c.speed;
        EXPECT_LT(length(lift - camera.transform().up() * c.lift), 0.05f) << c.rise << " at " << c.speed;
        hold(DEFAULT, {}, {}, 0.1f);
    }
}

TEST_F(ChaseCamera, OnTheGroundRidesLowAndLevelThreeBehind) {
    hold(AIR, {0, 1000, 0}, {0, -20, 0}, 3);
    hold(IDLE, {}, {0, 0, 5}, 4);
    EXPECT_NEAR(camera.transform().eulerAngles().x, 3, 0.1f);
    const float height = offset(0).y;
    EXPECT_GT(height, 0.7f);
    EXPECT_LE(height, 0.8f);
    EXPECT_NEAR(length(horizontal(offset(0))), 0, 0.01f);
}

}  // namespace
}  // namespace velmora
