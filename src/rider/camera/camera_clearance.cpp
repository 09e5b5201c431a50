#include <algorithm>
#include <cmath>

#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "rider/camera/camera_controller.h"
#include "rider/skater.h"
#include "rider/step_math.h"

namespace velmora {
namespace {

/// From the body's centre to about the eyes: where the camera is seen from.
constexpr float kHeadHeight = 0.6f;
/// Kept between the camera's sphere and what it met.
constexpr float kClearanceMargin = 0.05f;
/// For a head that stands closer to a wall than the near plane's corners reach.
constexpr float kTightRadius = 0.25f;
/// Nearer than this to the head, a menu's framing rises over the rider and looks down at it, or it would see from
/// inside it.
constexpr float kLeastReach = 1.2f;
constexpr float kMostLift = 1.1f;
constexpr float kLookPast = 0.7f;
/// A menu framing that meets a wall swings round the rider by steps of this, both ways, to the nearest open side.
constexpr float kSwingStep = 30;

}  // namespace

Vec3 CameraController::headPosition() const {
    return skater->GetCenterOfBodyPosition() + kUp * kHeadHeight;
}

float CameraController::sightRadius(Vec3 head) const {
    const float radius = nearPlaneReach();
    return app().service<Physics>().checkSphereScenery(Collider::Role::Solid, head, radius) ? kTightRadius : radius;
}

// Between physics steps a framing may have moved the camera: then that is where it wants to be, and it is seen anew.
void CameraController::takeBackClearance() {
    if (!clearPlaced_) return;
    if (transform().position() == clearPlaced_->position && transform().rotation() == clearPlaced_->rotation) {
        transform().setPose(clearWanted_.position, clearWanted_.rotation);
    } else {
        clearReach_ = Physics::kAnyDistance;
    }
    clearPlaced_.reset();
}

// When something solid stands between the rider's head and the camera, the camera moves in front of it. The face
// picture must show the face: its framing never swings, nor looks down.
void CameraController::clearFraming() {
    const Vec3 head = headPosition();
    const float radius = sightRadius(head);
    clearWanted_ = {transform().position(), transform().rotation()};
    const bool isFace = facePose_ && facePose_->position == clearWanted_.position;
    const Vec3 sight = transform().position() - head;
    const float reach = length(sight);
    clearReach_ = isFace || reach <= 0 ? clearance(head, radius, sight, reach) : swingToOpenSide(head, radius);
    if (clearReach_ < reach) {
        const Vec3 toward = normalized(transform().position() - head);
        const float tightness = isFace ? 0 : std::clamp(1 - (clearReach_ / kLeastReach), 0.0f, 1.0f);
        const Vec3 over = head + kUp * clearance(head, radius, kUp, kMostLift * tightness);
        const Vec3 eye = over + toward * clearance(over, radius, toward, clearReach_);
        // A little past the body, so that the view never points straight down.
        const Vec3 seen = skater->GetCenterOfBodyPosition() + transform().forward() * kLookPast;
        const Quat lookingDown = Quat::lookRotation(seen - eye);
        transform().setPose(eye, lerp(transform().rotation(), lookingDown, tightness));
    }
    clearPlaced_ = Pose{transform().position(), transform().rotation()};
}

/// Turns the camera about the rider's head, keeping the framing, to the nearest side from which nothing hides the
/// rider; to the side that is most open when none is. Says how far from the head the camera may stand there.
float CameraController::swingToOpenSide(Vec3 head, float radius) {
    const Vec3 sight = transform().position() - head;
    const auto [angle, free] = nearestOpenSide(head, radius, sight);
    if (angle == 0) return free;
    const Quat swing = Quat::angleAxis(angle, kUp);
    transform().setPose(head + swing * sight, swing * transform().rotation());
    return free;
}

CameraController::OpenSide CameraController::nearestOpenSide(Vec3 head, float radius, Vec3 sight) const {
    const float reach = length(sight);
    if (reach <= 0) return {0, 0};
    OpenSide best{0, clearance(head, radius, sight / reach, reach)};
    for (float step = kSwingStep; step <= 180 && best.free < reach; step += kSwingStep) {
        for (const float angle : {step, -step}) {
            const float free = clearance(head, radius, Quat::angleAxis(angle, kUp) * sight / reach, reach);
            if (free > best.free) best = {angle, free};
        }
    }
    return best;
}

/// How far a sphere gets from `from` along `direction`, up to `reach`, before it comes within the margin of a solid.
float CameraController::clearance(Vec3 from, float radius, Vec3 direction, float reach) const {
    if (reach <= 0) return 0;
    const auto hit = app().service<Physics>().sphereCastScenery(Collider::Role::Solid, from, radius, direction, reach);
    return hit ? std::max(hit->distance - kClearanceMargin, 0.0f) : reach;
}

/// How far the near plane's corners lie from the camera, on the widest screen that is shown.
float CameraController::nearPlaneReach() const {
    const float halfHeight = std::tan(mainCam->fieldOfView * kDegToRad / 2);
    const float aspect =
        static_cast<float>(app().screen().width) / static_cast<float>(std::max(app().screen().height, 1));
    return mainCam->nearClip * std::sqrt(1 + (halfHeight * halfHeight * (1 + aspect * aspect))) + kClearanceMargin;
}

}  // namespace velmora
