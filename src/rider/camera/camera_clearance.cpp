#include <algorithm>
#include <cmath>

#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/text_mesh.h"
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
/// Feels for the walls round the camera.
constexpr float kSlimProbe = 0.01f;
/// Nearer than this to the head, a menu's framing rises over the rider and looks down at it, or it would see from
/// inside it.
constexpr float kLeastReach = 1.2f;
constexpr float kMostLift = 1.1f;
constexpr float kLookPast = 0.7f;
/// A menu framing that meets a wall swings round the rider by steps of this, both ways, to the nearest open side.
constexpr float kSwingStep = 30;

// The chase swings round the rider, by steps of this up to the widest, toward the nearest side that is open this far
// from the head. Where none is, it comes in behind the head.
constexpr float kChaseSwingStep = 15;
constexpr float kWidestChaseSwing = 90;
constexpr float kOpenReach = 1.5f;
/// The chase looks this far ahead along its own turn, so that it swings and comes in before its sight meets a wall.
constexpr float kTurnForesight = 30;
/// The distance that the chase springs to keeps this much more room, where the head has it, so that it begins to come
/// in before what passes by meets its sight.
constexpr float kForesight = 0.3f;
// Seconds of the springs that ease the swing and the distance, and their greatest paces.
constexpr float kSwingSeconds = 0.3f;
constexpr float kSwingPerSecond = 150;
constexpr float kReachInSeconds = 0.12f;
constexpr float kReachInPerSecond = 8;
constexpr float kReachOutSeconds = 0.25f;
constexpr float kReachOutPerSecond = 2.5f;
/// Nearer than this to the camera, a part of the rider is left out of the view, and a name tag or rank sign nearer
/// than the second.
constexpr float kPartHiddenNear = 0.5f;
constexpr float kTagHiddenNear = 1.2f;

/// Moves a value toward a goal as a critically damped spring that settles in about `seconds`, no faster than `most`
/// a second. `pace` carries its speed from step to step.
float SpringTowards(float value, float goal, float& pace, float seconds, float most) {
    const float omega = 2 / seconds;
    const float x = omega * kStep;
    const float decay = 1 / (1 + x + (0.48f * x * x) + (0.235f * x * x * x));
    // A goal that lies farther than the greatest pace allows is brought nearer.
    const float farthest = most * seconds;
    const float change = std::clamp(value - goal, -farthest, farthest);
    const float drift = (pace + omega * change) * kStep;
    pace = (pace - omega * drift) * decay;
    const float next = value - change + (change + drift) * decay;
    // It never overshoots the goal.
    if ((goal - value > 0) == (next > goal)) {
        pace = 0;
        return goal;
    }
    return next;
}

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
    chaseCleared_ = false;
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

// The chase keeps its pitch, which is what shows the horizon. A wall behind the rider swings it round him toward
// the open side, or brings it in behind his head, where what of him would fill the view is left out; both ease in
// and out.
void CameraController::clearChase() {
    const Vec3 head = headPosition();
    const float radius = sightRadius(head);
    clearWanted_ = {transform().position(), transform().rotation()};
    const Vec3 sight = clearWanted_.position - head;
    const float reach = length(sight);
    if (!chaseCleared_) {
        chaseSwing_ = chaseSwingPace_ = chaseReachPace_ = 0;
        chaseReach_ = reach;
    }
    if (reach <= 0) return;

    const float turn = signedDegrees(velocityAngle - addRotDrag.x - clearWanted_.rotation.eulerAngles().y);
    const Quat ahead = Quat::angleAxis(std::clamp(turn, -kTurnForesight, kTurnForesight), kUp);
    chaseSwing_ = SpringTowards(chaseSwing_, openChaseSwing(head, radius, sight, ahead), chaseSwingPace_, kSwingSeconds,
                                kSwingPerSecond);
    const Vec3 toward = Quat::angleAxis(chaseSwing_, kUp) * sight / reach;
    const float open = std::min(foreseenClearance(head, radius, toward, reach),
                                foreseenClearance(head, radius, ahead * toward, reach));
    const bool comesIn = open < chaseReach_;
    chaseReach_ =
        SpringTowards(std::min(chaseReach_, reach), open, chaseReachPace_, comesIn ? kReachInSeconds : kReachOutSeconds,
                      comesIn ? kReachInPerSecond : kReachOutPerSecond);
    Vec3 eye = pushedOffSolids(head + toward * chaseReach_);
    if (!canMoveTo(eye)) {
        holdAgainstSolid(head, radius, sight);
        eye = pushedOffSolids(head + Quat::angleAxis(chaseSwing_, kUp) * sight * (chaseReach_ / reach));
    }
    transform().setPose(eye, Quat::angleAxis(chaseSwing_, kUp) * clearWanted_.rotation);
    clearPlaced_ = Pose{transform().position(), transform().rotation()};
    chaseCleared_ = true;
}

// The springs may lag behind a wall that the chase turns into, or a corner that has just come between the rider and
// the camera, and the rider is hidden for a moment; but the camera never passes into a solid. It stops against it,
// where it stood about the rider's head, and failing that comes in.
void CameraController::holdAgainstSolid(Vec3 head, float radius, Vec3 sight) {
    chaseSwingPace_ = chaseReachPace_ = 0;
    if (clearPlaced_ && chaseCleared_) {
        const Vec3 stood = clearPlaced_->position - head;
        const float reach = std::min(length(stood), length(sight));
        const float held = signedDegrees(headingOf(stood) - headingOf(sight));
        if (canMoveTo(pushedOffSolids(head + normalized(Quat::angleAxis(held, kUp) * sight) * reach))) {
            chaseSwing_ = held;
            chaseReach_ = reach;
            return;
        }
    }
    chaseReach_ = clearance(head, radius, Quat::angleAxis(chaseSwing_, kUp) * sight, chaseReach_);
}

// The chase's own pose comes back before its next step, also after a shake has moved the camera.
void CameraController::takeBackChase() {
    if (!clearPlaced_ || !chaseCleared_ || transform().rotation() != clearPlaced_->rotation) {
        chaseCleared_ = false;
    } else {
        transform().setPose(clearWanted_.position, clearWanted_.rotation);
    }
}

/// The smallest swing round the head from which the rider is seen from far enough, also once the chase has turned
/// `ahead`; none when there is no such side. Of two sides as near, the one it already swings to, else the more open.
float CameraController::openChaseSwing(Vec3 head, float radius, Vec3 sight, Quat ahead) const {
    const float reach = length(sight);
    const float enough = std::min(reach, kOpenReach);
    const auto openness = [&](float angle) {
        const Vec3 swung = Quat::angleAxis(angle, kUp) * sight;
        return std::min(clearance(head, radius, swung, reach), clearance(head, radius, ahead * swung, reach));
    };
    if (openness(0) >= enough) return 0;
    const float side = chaseSwing_ < 0 ? -1 : 1;
    for (float step = kChaseSwingStep; step <= kWidestChaseSwing; step += kChaseSwingStep) {
        const float first = openness(side * step);
        const float second = openness(-side * step);
        if (std::max(first, second) >= enough) return first >= enough ? side * step : -side * step;
    }
    return 0;
}

/// How far from the head the camera may stand along `toward` with room to spare.
float CameraController::foreseenClearance(Vec3 head, float radius, Vec3 toward, float reach) const {
    const float free = clearance(head, radius, toward, reach);
    const float wide = radius + kForesight;
    if (app().service<Physics>().checkSphereScenery(Collider::Role::Solid, head, wide)) return free;
    return std::min(free, clearance(head, wide, toward, reach));
}

/// A head close to a wall is seen along it by a narrower sphere; the camera itself then steps off the wall, so that
/// the corners of its near plane stay out of it.
Vec3 CameraController::pushedOffSolids(Vec3 eye) const {
    Physics& physics = app().service<Physics>();
    const float radius = nearPlaneReach();
    for (const Vec3 side : {kRight, -kRight, kForward, -kForward, kUp, -kUp}) {
        if (const auto hit = physics.sphereCastScenery(Collider::Role::Solid, eye, kSlimProbe, side, radius))
            eye += hit->normal * (radius - hit->distance);
    }
    return eye;
}

/// Whether the camera may stand there, and get there from where it stood without passing through a solid.
bool CameraController::canMoveTo(Vec3 eye) const {
    Physics& physics = app().service<Physics>();
    const float radius = nearPlaneReach() - kClearanceMargin;
    if (physics.checkSphereScenery(Collider::Role::Solid, eye, radius)) return false;
    if (!clearPlaced_ || !chaseCleared_) return true;
    const Vec3 move = eye - clearPlaced_->position;
    return clearance(clearPlaced_->position, radius, move, length(move)) >= length(move);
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

// Riding, the camera may come up close behind the rider's head; the menus show all of the rider.
void CameraController::hideNearParts(bool hides) {
    if (hides == partsHidden_) return;
    partsHidden_ = hides;
    for (Renderable* part : skater->object().getAllInChildren<Renderable>()) {
        const float near = dynamic_cast<TextMesh*>(part) != nullptr ? kTagHiddenNear : kPartHiddenNear;
        part->hiddenNearEye = hides ? near : 0;
    }
}

}  // namespace velmora
