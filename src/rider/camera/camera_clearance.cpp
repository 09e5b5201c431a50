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

}  // namespace

// Between physics steps a framing may have moved the camera: then that is where it wants to be, and it is seen anew.
void CameraController::takeBackClearance() {
    if (!clearPlaced_) return;
    if (transform().position() == *clearPlaced_) {
        transform().setPosition(clearWanted_);
    } else {
        clearReach_ = Physics::kAnyDistance;
    }
    clearPlaced_.reset();
}

// When something solid stands between the rider's head and the camera, the camera moves in front of it.
void CameraController::keepClearOfSolids(bool eases) {
    const Vec3 wanted = transform().position();
    const Vec3 head = skater->GetCenterOfBodyPosition() + kUp * kHeadHeight;
    const Vec3 sight = wanted - head;
    const float reach = length(sight);
    float free = reach;
    auto& physics = app().service<Physics>();
    float radius = nearPlaneReach();
    if (physics.checkSphereScenery(Collider::Role::Solid, head, radius)) radius = kTightRadius;
    if (const auto hit = physics.sphereCastScenery(Collider::Role::Solid, head, radius, sight, reach)) {
        free = std::max(hit->distance - kClearanceMargin, 0.0f);
    }
    clearReach_ = eases && free > clearReach_ ? std::min(free, clearReach_ + kEaseOutPerSecond * kStep) : free;
    clearWanted_ = wanted;
    if (clearReach_ < reach) transform().setPosition(head + sight * (clearReach_ / reach));
    clearPlaced_ = transform().position();
}

/// How far the near plane's corners lie from the camera, on the widest screen that is shown.
float CameraController::nearPlaneReach() const {
    const float halfHeight = std::tan(mainCam->fieldOfView * kDegToRad / 2);
    const float aspect =
        static_cast<float>(app().screen().width) / static_cast<float>(std::max(app().screen().height, 1));
    return mainCam->nearClip * std::sqrt(1 + (halfHeight * halfHeight * (1 + aspect * aspect))) + kClearanceMargin;
}

}  // namespace velmora
