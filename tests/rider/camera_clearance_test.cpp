#include <gtest/gtest.h>

#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "rider/camera/camera_controller.h"
#include "support/ride.h"

namespace velmora {
namespace {

// A wall whose face is at z 9.75, a block from x 18 to 22 and z 8 to 12, and a handrail along z at x -20.
constexpr float kWallFace = 9.75f;
const std::vector<Jib> kObstacles = {
    {.idPrefab = 85, .pos = {0, 0, 10}},
    {.idPrefab = 0, .pos = {20, 0, 10}},
    {.idPrefab = 25, .pos = {-20, 0, 10}, .sca = {1, 1, 2}},
};

/// What the player saw of the chase, frame by frame.
struct Watch {
    float lowestPitch = 360;
    float highestPitch = -360;
    /// Of the camera's distance from the rider's head, and of its rotation, from one frame to the next.
    float longestStep = 0;
    float widestTurn = 0;
    int framesWithoutHorizon = 0;
    int framesInsideSolid = 0;
};

class CameraClearance : public testing::Test, public Ride {
protected:
    CameraClearance() : Ride(kObstacles) {
        const std::function<void()> recordRide = afterFrame;
        afterFrame = [this, recordRide] {
            recordRide();
            look();
        };
    }

    CameraController& controller() { return *rider().cameraController; }
    const Transform& camera() { return controller().transform(); }
    Vec3 head() { return rider().GetCenterOfBodyPosition() + kUp * 0.6f; }

    bool seesRider() { return onScreen(rider().GetCenterOfBodyPosition()); }

    bool onScreen(Vec3 point) {
        const Vec3 seen = controller().mainCam->worldToScreenPoint(point);
        const ScreenSize screen = app().screen();
        return seen.z > 0 && seen.x > 0 && seen.y > 0 && seen.x < static_cast<float>(screen.width) &&
               seen.y < static_cast<float>(screen.height);
    }

    /// Starts a new watch of the chase.
    void watchFromHere() {
        watch = {};
        last_.reset();
    }

    Watch watch;

    /// Whether a corner of the near plane's rectangle, on the widest screen, lies in a solid or beyond its face.
    bool isNearPlaneInsideSolid() {
        const Transform& eye = camera();
        const Camera& lens = *controller().mainCam;
        const float up = lens.nearClip * std::tan(lens.fieldOfView * kDegToRad / 2);
        const float right = up * 21 / 9;
        Physics& physics = app().service<Physics>();
        for (const Vec2 corner : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
            const Vec3 reach =
                eye.forward() * lens.nearClip + eye.right() * (corner.x * right) + eye.up() * (corner.y * up);
            if (physics.checkSphereScenery(Collider::Role::Solid, eye.position() + reach, 0.01f) ||
                physics.sphereCastScenery(Collider::Role::Solid, eye.position(), 0.01f, reach, length(reach))) {
                return true;
            }
        }
        return false;
    }

private:
    void look() {
        const Transform& eye = camera();
        watch.framesInsideSolid += isNearPlaneInsideSolid();
        if (controller().mode != CameraController::ModeCamera::SKATE) return;
        const float pitch = signedDegrees(eye.eulerAngles().x);
        watch.lowestPitch = std::min(watch.lowestPitch, pitch);
        watch.highestPitch = std::max(watch.highestPitch, pitch);
        const Vec3 fromHead = eye.position() - head();
        // A rider put back at the entry takes the camera along.
        if (last_ && distance(rider().Tra->position(), last_->rider) > 2) last_.reset();
        if (last_) {
            watch.longestStep = std::max(watch.longestStep, std::abs(length(fromHead) - length(last_->position)));
            watch.widestTurn = std::max(watch.widestTurn, angleBetween(eye.rotation(), last_->rotation));
        }
        last_ = {fromHead, eye.rotation(), rider().Tra->position()};
        // Far ahead at the eye's own height.
        watch.framesWithoutHorizon += !onScreen(eye.position() + normalized(horizontal(eye.forward())) * 1000);
    }

    struct Seen {
        Vec3 position;
        Quat rotation;
        Vec3 rider;
    };
    std::optional<Seen> last_;
};

// On the ground the chase looks down by 3 degrees, and it eases from the pitch of a jump. It turns a twentieth of the
// way to the heading a step, at most 9 degrees when the rider turns round at once.
constexpr float kLowestPitch = 2.5f;
constexpr float kHighestPitch = 60.5f;
constexpr float kLongestStep = 0.2f;
constexpr float kWidestTurn = 10;

TEST_F(CameraClearance, BesideWallsBlocksAndRailsKeepsItsPitchTheHorizonAndItsPaceAndStaysOutOfThem) {
    const struct {
        const char* what;
        Vec3 start;
        float heading, speed;
        /// Held for a second and a half each, after the rider has come to the obstacle.
        std::vector<Vec2> sticks;
    } rides[] = {
        {"into the wall, then round against it and away", {0, 0, 4}, 0, 8, {{0, -1}, {1, 0}, {1, 0}, {0, 1}}},
        {"backwards away from the wall", {0, 0, 9.4f}, 180, 0, {{}, {0, 1}, {0, 1}}},
        {"into the park's edge, then round against it", {395, 0, 0}, 90, 9, {{1, 0}, {1, 0}, {-1, 0}}},
        {"beside the block, stopping, then turning into it",
         {22.6f, 0, 4},
         0,
         6,
         {{0, -1}, {-1, 0}, {-1, 0}, {-1, 0.3f}, {0, 1}}},
        {"into the block's corner, then round", {21, 0, 2}, 0, 6, {{0, -1}, {1, 0}, {1, 0}, {1, 0}}},
        {"along the rail, stopping, then turning across it",
         {-19.4f, 0, 4},
         0,
         5,
         {{0, -1}, {-1, 0}, {-1, 0}, {-1, 0}, {0, 1}}},
    };
    for (const auto& ride : rides) {
        SCOPED_TRACE(ride.what);
        place(ride.start, ride.heading, ride.speed);
        watchFromHere();
        wait(2);
        for (const Vec2 held : ride.sticks) {
            stick(Stick::Push, held);
            wait(1.5f);
        }
        stick(Stick::Push, {});
        wait(1);
        EXPECT_GE(watch.lowestPitch, kLowestPitch);
        EXPECT_LE(watch.highestPitch, kHighestPitch);
        EXPECT_LE(watch.longestStep, kLongestStep);
        EXPECT_LE(watch.widestTurn, kWidestTurn);
        EXPECT_EQ(watch.framesWithoutHorizon, 0);
        EXPECT_EQ(watch.framesInsideSolid, 0);
    }
}

TEST_F(CameraClearance, KeepsTheRiderInViewWithItsBackToAWallAndComesBackBehindItOnceTheWayIsClear) {
    place({0, 0, 9.4f}, 180, 0);
    wait(2);
    EXPECT_LT(camera().position().z, kWallFace - 0.2f);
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
    controller().SetMenuPosition();
    watchFromHere();
    wait(2);
    EXPECT_EQ(watch.framesInsideSolid, 0);
    EXPECT_TRUE(seesRider());
    // Beside the rider, as the menu frames it, not looking down on its head.
    EXPECT_LT(camera().position().y, rider().GetCenterOfBodyPosition().y + 1.2f);
}

TEST_F(CameraClearance, TheFacePictureOfARiderFacingAWallStillShowsTheFaceFromTheFront) {
    // Three quarters of a metre before the wall, too near for the framing.
    place({0, 0, 9}, 0, 0);
    rider().ToMenu();
    controller().SetMenuPosition();
    wait(1);
    controller().SetCaptureFacePosition(0);
    frame();
    const Vec3 face = rider().Tra->position() + kUp * 1.45f;
    const Vec3 seen = controller().mainCam->worldToScreenPoint(face);
    const ScreenSize screen = app().screen();
    // Within the square that the picture takes, a fifth of the height.
    const float half = static_cast<float>(screen.height) / 10;
    EXPECT_LT(std::abs(seen.x - (static_cast<float>(screen.width) / 2)), half);
    EXPECT_LT(std::abs(seen.y - (static_cast<float>(screen.height) / 2)), half);
    EXPECT_LT(angleBetween(horizontal(camera().forward()), -horizontal(rider().Tra->forward())), 10);
    EXPECT_FALSE(app().service<Physics>().raycast(camera().position(), face - camera().position(),
                                                  distance(face, camera().position()), &rider().object()));
    EXPECT_FALSE(isNearPlaneInsideSolid());
}

}  // namespace
}  // namespace velmora
