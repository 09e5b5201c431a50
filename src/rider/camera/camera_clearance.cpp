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
/// The camera comes in at once, and goes back out at this pace.
constexpr float kEaseOutPerSecond = 2.5f;
/// Nearer than this to the head, the camera rises over the rider and looks down at it, or it would see from inside it.
constexpr float kLeastReach = 1.2f;
constexpr float kMostLift = 1.1f;
constexpr float kLookPast = 0.7f;
/// A menu framing that meets a wall swings round the rider by steps of this, both ways, to the nearest open side.
constexpr float kSwingStep = 30;

}  // namespace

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

// When something solid stands between the rider's head and the camera, the camera moves in front of it.
void CameraController::keepClearOfSolids(bool eases) {
    const Vec3 head = skater->GetCenterOfBodyPosition() + kUp * kHeadHeight;
    float radius = nearPlaneReach();
    if (app().service<Physics>().checkSphereScenery(Collider::Role::Solid, head, radius)) radius = kTightRadius;
    clearWanted_ = {transform().position(), transform().rotation()};
    // The chase stays behind the rider; a menu's framing may look from any side, and one that faces a wall turns.
    const float swung = eases ? 0 : swingToOpenSide(head, radius);
    const Vec3 sight = transform().position() - head;
    const float reach = length(sight);
    const float free = eases ? clearance(head, radius, sight, reach) : swung;
    clearReach_ = eases && free > clearReach_ ? std::min(free, clearReach_ + kEaseOutPerSecond * kStep) : free;
    if (clearReach_ < reach) {
        const Vec3 toward = sight / reach;
        const float tightness = std::clamp(1 - (clearReach_ / kLeastReach), 0.0f, 1.0f);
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
    const float reach = length(sight);
    if (reach <= 0) return 0;
    float bestFree = clearance(head, radius, sight / reach, reach);
    float bestAngle = 0;
    for (float step = kSwingStep; step <= 180 && bestFree < reach; step += kSwingStep) {
        for (const float angle : {step, -step}) {
            const Vec3 turned = Quat::angleAxis(angle, kUp) * sight;
            const float free = clearance(head, radius, turned / reach, reach);
            if (free > bestFree) {
                bestFree = free;
                bestAngle = angle;
            }
        }
    }
    if (bestAngle == 0) return bestFree;
    const Quat swing = Quat::angleAxis(bestAngle, kUp);
    transform().setPose(head + swing * sight, swing * transform().rotation());
    return bestFree;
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
