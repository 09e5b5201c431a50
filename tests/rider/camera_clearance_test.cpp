#include <map>

#include <gtest/gtest.h>

#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/text_mesh.h"
#include "rider/camera/camera_controller.h"
#include "support/ride.h"

namespace velmora {
namespace {

// A wall whose face is at z 9.75, a block from x 18 to 22 and z 8 to 12, a handrail along z at x -20, a wall 20 long
// with its face at z 29.75 from x 38 to 58, and a flat bank rising toward +z from z -22 to -18.
constexpr float kWallFace = 9.75f;
constexpr float kLongWallFace = 29.75f;
const std::vector<Jib> kObstacles = {
    {.idPrefab = 85, .pos = {0, 0, 10}},
    {.idPrefab = 0, .pos = {20, 0, 10}},
    {.idPrefab = 25, .pos = {-20, 0, 10}, .sca = {1, 1, 2}},
    {.idPrefab = 85, .pos = {40, 0, 30}},
    {.idPrefab = 85, .pos = {44, 0, 30}},
    {.idPrefab = 85, .pos = {48, 0, 30}},
    {.idPrefab = 85, .pos = {52, 0, 30}},
    {.idPrefab = 85, .pos = {56, 0, 30}},
    {.idPrefab = 5, .pos = {0, 0, -20}},
};

/// Where the rider's body centre was when the chase last placed the camera: the steps of all components see the
/// rider where the last step left it, though his own step may tilt him to the ground after the chase's.
class CentreProbe : public Component {
public:
    void fixedUpdate() override {
        if (rider) centre = rider->GetCenterOfBodyPosition();
    }

    Ref<Skater> rider;
    Vec3 centre;
};

// Never nearer than a metre and a half to the rider's body centre, and never looking him in the face unless the
// player turned the view or he rolls backwards: from behind, or beside him as the chase turns after him.
constexpr float kNearest = 1.5f;
constexpr float kMostFaceOn = 110;
/// Seconds in which the chase turns back behind a rider who has stopped rolling backwards.
constexpr double kTurnBack = 0.5;
/// Seconds for which a fade keeps its way.
constexpr double kSteadyFade = 0.5;

/// What the player saw of the chase, frame by frame.
struct Watch {
    int frames = 0;
    /// From the camera to the rider's body centre, and to the nearest point of the box round everything drawn of him.
    float nearest = std::numeric_limits<float>::infinity();
    float nearestBounds = std::numeric_limits<float>::infinity();
    int framesWithRiderCut = 0;
    /// Between the camera's view and the way the rider faces, seen from above: 0 is from straight behind, 180 face-on.
    float mostFaceOn = 0;
    /// Seen face-on: rolling backwards, the chase follows his travel round to his face, as it does for any turn.
    int framesFaceOnRollingBack = 0;
    double rolledBack = -10;
    /// Of the camera from three behind the body's centre along its own heading, while it rides on the ground.
    float farthestFromPlace = 0;
    int framesSeeingThrough = 0;
    /// Of a faded thing's fade turning back within half a second of its last turn: a flicker.
    int quickTurns = 0;
    int framesHiddenBehindSolid = 0;
    /// Of the menus' framings, which stand in front of walls.
    int framesInsideSolid = 0;
};

class CameraClearance : public testing::Test, public Ride {
protected:
    CameraClearance() : Ride(kObstacles) {
        probe_ = app().scene().create("centre probe").add<CentreProbe>();
        probe_->rider = rider();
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
        return seen.z > 0 && seen.x >= 0 && seen.y >= 0 && seen.x <= static_cast<float>(screen.width) &&
               seen.y <= static_cast<float>(screen.height);
    }

    /// The box round every part of the rider and his scooter as they are drawn.
    Bounds riderBounds() {
        std::optional<Bounds> all;
        for (Renderable* part : rider().object().getAllInChildren<Renderable>()) {
            if (!part->isRunning() || dynamic_cast<TextMesh*>(part) != nullptr) continue;
            if (const std::optional<DrawItem> item = part->drawItem(SceneView{})) {
                all = all ? all->including(item->bounds) : item->bounds;
            }
        }
        return all.value();
    }

    /// Whether something solid is met on the way from the camera to that point, and is drawn whole.
    bool isHiddenBehindSolid(Vec3 point) {
        const Vec3 eye = camera().position();
        const auto hit = app().service<Physics>().sphereCastScenery(Collider::Role::Solid, eye, 0.01f, point - eye,
                                                                    distance(point, eye) - 0.3f);
        if (!hit) return false;
        const auto* look = hit->object->get<Renderable>();
        return look != nullptr && look->opacity >= 1;
    }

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

    /// Starts a new watch of the chase.
    void watchFromHere() { watch = {}; }

    /// Turns the rider there to face that way, waits for the chase to settle behind him and sets him rolling.
    void start(Vec3 at, float heading, float speed) {
        place(at, heading);
        wait(2);
        place(at, heading, speed);
        watchFromHere();
    }

    /// What is drawn there of the park.
    Renderable& sceneryAt(Vec3 point) {
        for (Renderable* renderable : scenery()) {
            const std::optional<DrawItem> item = renderable->drawItem(SceneView{});
            if (item && point == minEach(maxEach(point, item->bounds.min), item->bounds.max)) return *renderable;
        }
        throw std::runtime_error("nothing there");
    }

    Watch watch;

private:
    void look() {
        if (controller().mode != CameraController::ModeCamera::SKATE) {
            watch.framesInsideSolid += isNearPlaneInsideSolid();
            return;
        }
        ++watch.frames;
        const Transform& eye = camera();
        const Vec3 centre = rider().GetCenterOfBodyPosition();
        watch.nearest = std::min(watch.nearest, distance(eye.position(), centre));
        const Bounds bounds = riderBounds();
        watch.nearestBounds = std::min(
            watch.nearestBounds, distance(eye.position(), minEach(maxEach(eye.position(), bounds.min), bounds.max)));
        bool whole = true;
        for (int corner = 0; corner < 8; ++corner) whole = whole && onScreen(bounds.corner(corner));
        watch.framesWithRiderCut += !whole;
        const float faceOn = angleBetween(horizontal(eye.forward()), horizontal(rider().Tra->forward()));
        const Vec3 travel = rider().GetHorizVelocity();
        if (length(travel) > 0.1f && dot(travel, rider().Tra->forward()) < 0) watch.rolledBack = app().time().now;
        if (faceOn > kMostFaceOn && app().time().now - watch.rolledBack < kTurnBack) {
            ++watch.framesFaceOnRollingBack;
        } else {
            watch.mostFaceOn = std::max(watch.mostFaceOn, faceOn);
        }
        if (rider().skst->isIn(State::DEFAULT, State::IDLE, State::PUSH, State::BRAKE)) {
            const float yaw = eye.eulerAngles().y;
            const Vec3 place = probe_->centre + Vec3{-sinDeg(yaw) * 3, 0, -cosDeg(yaw) * 3};
            const Vec3 off = horizontal(eye.position() - place);
            watch.farthestFromPlace = std::max(watch.farthestFromPlace, length(off));
        }
        bool seesThrough = false;
        for (Renderable* renderable : scenery()) {
            seesThrough = seesThrough || renderable->opacity < 1;
            Fade& fade = fades_[renderable];
            const float change = renderable->opacity - fade.opacity;
            const int way = change < 0 ? -1 : (change > 0 ? 1 : 0);
            if (way != 0 && fade.way != 0 && way != fade.way) {
                watch.quickTurns += app().time().now - fade.turned < kSteadyFade;
                fade.turned = app().time().now;
            }
            if (way != 0) fade.way = way;
            fade.opacity = renderable->opacity;
        }
        watch.framesSeeingThrough += seesThrough;
        bool hidden = false;
        for (const Vec3 point : {centre, centre + kUp * 0.8f}) hidden = hidden || isHiddenBehindSolid(point);
        watch.framesHiddenBehindSolid += hidden;
    }

    Ref<CentreProbe> probe_;
    struct Fade {
        float opacity = 1;
        int way = 0;
        double turned = -10;
    };
    std::map<const Renderable*, Fade> fades_;

    std::vector<Renderable*> scenery() {
        std::vector<Renderable*> all;
        for (GameObject* root : app().scene().roots()) {
            if (root == &rider().object()) continue;
            for (Renderable* renderable : root->getAllInChildren<Renderable>()) all.push_back(renderable);
        }
        return all;
    }
};

/// The rider's own step tilts him as he comes onto a bank, by up to 0.04 m at his body's centre.
constexpr float kFromPlace = 0.05f;

TEST_F(CameraClearance, BesideWallsBlocksBanksAndRailsKeepsItsPlaceAndShowsAllOfTheRiderThroughWhatIsInTheWay) {
    const struct {
        const char* what;
        Vec3 start;
        float heading, speed;
        /// Held for a second and a half each, after the rider has come to the obstacle.
        std::vector<Vec2> sticks;
    } rides[] = {
        {"into the wall, then round against it and away", {0, 0, 4}, 0, 8, {{0, -1}, {1, 0}, {1, 0}, {0, 1}}},
        {"backwards away from the wall", {0, 0, 9.4f}, 180, 0, {{}, {0, 1}, {0, 1}}},
        {"along the long wall 0.4 m off, stopping, then turning into it",
         {34, 0, kLongWallFace - 0.4f},
         90,
         7,
         {{}, {0, -1}, {0, -1}, {-1, 0}, {-1, 0}, {0, 1}}},
        {"along the long wall 0.65 m off, stopping, then turning away",
         {34, 0, kLongWallFace - 0.65f},
         90,
         7,
         {{}, {0, -1}, {0, -1}, {1, 0}, {1, 0}}},
        {"into the park's edge, then round against it", {395, 0, 0}, 90, 9, {{1, 0}, {1, 0}, {-1, 0}}},
        {"beside the block, stopping, then turning into it",
         {22.6f, 0, 4},
         0,
         6,
         {{0, -1}, {-1, 0}, {-1, 0}, {-1, 0.3f}, {0, 1}}},
        {"fast into the block's face, bouncing off it", {20, 0, 0}, 0, 10, {{}, {}, {0, -1}}},
        {"into the block's corner, then round", {21, 0, 2}, 0, 6, {{0, -1}, {1, 0}, {1, 0}, {1, 0}}},
        {"up the bank, stopping, then turning on it", {0, 0, -28}, 0, 6, {{0, -1}, {1, 0}, {1, 0}, {0, 1}}},
        {"into the bank's side, then round against it", {-6, 0, -20}, 90, 6, {{0, -1}, {-1, 0}, {-1, 0}}},
        {"along the rail, stopping, then turning across it",
         {-19.4f, 0, 4},
         0,
         5,
         {{0, -1}, {-1, 0}, {-1, 0}, {-1, 0}, {0, 1}}},
    };
    int seeingThrough = 0;
    for (const auto& ride : rides) {
        SCOPED_TRACE(ride.what);
        start(ride.start, ride.heading, ride.speed);
        wait(2);
        for (const Vec2 held : ride.sticks) {
            stick(Stick::Push, held);
            wait(1.5f);
        }
        stick(Stick::Push, {});
        wait(1);
        EXPECT_GE(watch.nearest, kNearest);
        EXPECT_EQ(watch.framesWithRiderCut, 0);
        EXPECT_LE(watch.mostFaceOn, kMostFaceOn);
        EXPECT_LE(watch.farthestFromPlace, kFromPlace);
        EXPECT_EQ(watch.framesHiddenBehindSolid, 0);
        EXPECT_EQ(watch.quickTurns, 0);
        seeingThrough += watch.framesSeeingThrough;
        std::printf(
            "%-70s frames %4d  nearest %.2f (bounds %.2f)  cut %d  face-on %.0f (rolling back %d)  off place %.3f  "
            "see-through %d  hidden %d\n",
            ride.what, watch.frames, watch.nearest, watch.nearestBounds, watch.framesWithRiderCut, watch.mostFaceOn,
            watch.framesFaceOnRollingBack, watch.farthestFromPlace, watch.framesSeeingThrough,
            watch.framesHiddenBehindSolid);
    }
    EXPECT_GT(seeingThrough, 0);
}

TEST_F(CameraClearance, WithItsBackToAWallTheRiderIsSeenThroughItAndTheWallComesBackOnceHeHasRiddenAway) {
    start({0, 0, 9.4f}, 180, 0);
    wait(1);
    EXPECT_GT(camera().position().z, kWallFace);
    EXPECT_TRUE(seesRider());
    Renderable& wall = sceneryAt({0, 2, 10});
    EXPECT_LT(wall.opacity, 1);
    EXPECT_EQ(watch.framesHiddenBehindSolid, 0);
    stick(Stick::Push, {0, 1});
    wait(4);
    stick(Stick::Push, {});
    wait(2);
    // Three behind the body's centre along the heading, and 0.8 above it.
    const Vec3 behind = rider().GetCenterOfBodyPosition() + Vec3{0, 0.8f, 3};
    EXPECT_LT(distance(camera().position(), behind), 0.2f);
    EXPECT_TRUE(seesRider());
    EXPECT_EQ(wall.opacity, 1);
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
