#include <gtest/gtest.h>

#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "rider/camera/camera_controller.h"
#include "support/ride.h"

namespace velmora {
namespace {

class CameraClearance : public testing::Test, public Ride {
protected:
    CameraClearance() : Ride(std::vector<Jib>{{.idPrefab = 85, .pos = {0, 0, 10}}}) {}

    const Transform& camera() { return rider().cameraController->transform(); }

    bool seesRider() {
        const Vec3 seen = rider().cameraController->mainCam->worldToScreenPoint(rider().GetCenterOfBodyPosition());
        const ScreenSize screen = app().screen();
        return seen.z > 0 && seen.x > 0 && seen.y > 0 && seen.x < static_cast<float>(screen.width) &&
               seen.y < static_cast<float>(screen.height);
    }

    /// Runs frames, and counts those in which the camera's near plane reached into something solid.
    int framesInside(float seconds) {
        // As far ahead as the near plane.
        constexpr float kNearReach = 0.2f;
        int inside = 0;
        for (float time = 0; time < seconds; time += 1.0f / 60) {
            frame();
            inside +=
                app().service<Physics>().checkSphereScenery(Collider::Role::Solid, camera().position(), kNearReach);
        }
        return inside;
    }
};

TEST_F(CameraClearance, StaysOutOfWallsThatTheRiderRidesIntoAlongAndAwayFrom) {
    const struct {
        const char* what;
        Vec3 start;
        float heading, speed;
        Vec2 stick;
    } rides[] = {
        {"into the wall, then round against it", {0, 0, 0}, 0, 8, {1, 0}},
        {"into the park's edge, then round against it", {395, 0, 0}, 90, 9, {1, 0}},
        {"backwards away from the wall", {0, 0, 9.4f}, 180, 0, {0, 1}},
    };
    for (const auto& ride : rides) {
        SCOPED_TRACE(ride.what);
        place(ride.start, ride.heading, ride.speed);
        EXPECT_EQ(framesInside(2.5f), 0);
        stick(Stick::Push, ride.stick);
        EXPECT_EQ(framesInside(3), 0);
        stick(Stick::Push, {});
    }
}

TEST_F(CameraClearance, KeepsTheRiderInViewWithItsBackToAWallAndComesBackBehindItOnceTheWayIsClear) {
    place({0, 0, 9.4f}, 180, 0);
    wait(2);
    // The wall's face is at 9.75.
    EXPECT_LT(camera().position().z, 9.75f - 0.2f);
    EXPECT_TRUE(seesRider());
    stick(Stick::Push, {0, 1});
    wait(4);
    stick(Stick::Push, {});
    wait(2);
    // Three behind the body's centre along the heading, and 0.8 above it.
    const Vec3 behind = rider().GetCenterOfBodyPosition() + Vec3{0, 0.8f, 3};
    EXPECT_LT(distance(camera().position(), behind), 0.2f);
    EXPECT_TRUE(seesRider());
}

TEST_F(CameraClearance, AMenuOpenedFacingAWallLooksAtTheRiderFromAnOpenSide) {
    place({0, 0, 9.4f}, 0, 0);
    wait(1);
    rider().ToMenu();
    rider().cameraController->SetMenuPosition();
    EXPECT_EQ(framesInside(2), 0);
    EXPECT_TRUE(seesRider());
    // Beside the rider, as the menu frames it, not looking down on its head.
    EXPECT_LT(camera().position().y, rider().GetCenterOfBodyPosition().y + 1.2f);
}

}  // namespace
}  // namespace velmora
