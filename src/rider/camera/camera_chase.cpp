/*
 * Moves the camera after the rider, one step per call of `chase`. The rider's state selects an
 * aim, which adjusts the heading, pitch and height held in members; the camera then turns a little
 * towards it and moves towards a point behind the rider. That point depends on the camera's own
 * yaw, so the turn comes before the move. On some ramps a fixed locator replaces both for the
 * step.
 */
#include "platform/physics/rigidbody.h"
#include "rider/camera/camera_controller.h"
#include "rider/skater.h"
#include "rider/skater_grind.h"
#include "rider/skater_state.h"
#include "rider/step_math.h"

namespace velmora {
namespace {

using enum SkaterState::State;

constexpr float kChaseDistance = 3;
constexpr float kTurnPerStep = 0.05f;
constexpr float kFixedPointPullPerStep = 0.2f;
constexpr float kFirstEaseFromFixedPoint = 0.1f;

constexpr float kGroundPitch = 3;
constexpr float kGroundHeight = 0.8f;
constexpr float kAltitude = 10000.5f;
constexpr float kWidestGrindShift = 0.5f;
/// The share of its velocity that points up when a drop starts to count as steep.
constexpr float kSteepDrop = -0.7f;

/// Moves a value one step towards a band, and leaves it alone inside.
void StepInto(float& value, float low, float high, float step) {
    // The bands used here are no narrower than their steps; otherwise the value could hop from one
    // side to the other for ever.
    if (value < low) {
        value += step;
    } else if (value > high) {
        value -= step;
    }
}

/// The steeper the drop, the more the camera looks down.
float AirPitch(float rise) {
    // `rise` is the y of a unit vector: level flight gives 34 degrees, and a fall at -0.85 gives
    // 50.
    if (rise >= kSteepDrop) return 34;
    if (rise >= -0.8f) return 40;
    return rise >= -0.9f ? 50 : 60;
}

}  // namespace

void CameraController::chase() {
    // The camera stands still until this countdown has run out.
    if (WaitSkateUpdate > 0) {
        WaitSkateUpdate -= kStep;
        return;
    }
    const SkaterState& states = *skater->skst;
    if (states.isIn(OLLIE, AIR, FALLOVER)) {
        aimInAir();
    } else if (states.isIn(RUN, RUNWAIT, RUNRANDING, RUNJUMP, RUNEND)) {
        aimOnFoot();
    } else {
        // This runs even when a locator then takes over, so the aim is up to date when the normal
        // chase resumes.
        aimOnGround();
        if (const Transform* point = fixedChasePoint()) {
            pullTowards(*point);
            return;
        }
    }
    turnTowardsAim();
    // `ZureFor` keeps its value from the last time in the air, so it is added just while airborne.
    moveTo(pointBehindRider() + grindShift() + (states.isAirborne() ? ZureFor : Vec3{}));
}

// The heading stays as it was at take-off, or a spin would take the camera with it.
void CameraController::aimInAir() {
    const float rise = normalized(skater->Rigi->velocity()).y;
    const float haste = inverseLerp(10, 20, skater->speed());
    // Lifts the camera in fast, steep falls: at a speed of 20 and a rise of -0.9 it is 1 * 0.2 * 7
    // = 1.4 units. Down to a rise of -0.7 it is zero.
    ZureFor = transform().up() * (haste * std::max(kSteepDrop - rise, 0.0f) * 7);
    const float pitch = AirPitch(rise);
    StepInto(addRotVertical, pitch - 1, pitch + 1, 0.5f);
    StepInto(addHeight, 1.2f, 1.22f, 0.01f);
}

void CameraController::aimOnFoot() {
    // Placed without easing, unlike in the other states. Pitch and height stay as the last aim
    // left them.
    transform().setPosition(pointBehindRider());
    velocityAngle = headingOf(skater->Tra->forward());
}

void CameraController::aimOnGround() {
    const Vec3 travel = skater->GetHorizVelocity();
    // When the rider hardly moves, the direction of travel says little, so the way the rider faces
    // is used.
    velocityAngle = headingOf(length(travel) > 0.1f ? travel : skater->Tra->forward());
    if (isOnRailOrEdge()) {
        StepInto(addHeight, 1.98f, 2, 0.02f);
        StepInto(addRotVertical, 20, 21, 0.4f);
    } else if (skater->Tra->position().y > kAltitude) {
        riseAtAltitude();
    } else {
        if (addHeight > kGroundHeight) addHeight -= 0.1f;
        // The pitch can jump here, because `turnTowardsAim` smooths it.
        addRotVertical = kGroundPitch;
    }
}

// Fastest half-way up, and slow at both ends.
void CameraController::riseAtAltitude() {
    constexpr float kTop = 2.5f;
    if (addHeight < kTop) {
        // At a height of 0.7, `left` is 1 and the step 0.002; at 1.6 it is 0.5 and the step 0.052.
        // The 0.02 keeps the rise from stalling at either end.
        const float left = (kTop - addHeight) / 1.8f;
        addHeight += (0.02f + std::max(0.5f - std::abs(left - 0.5f), 0.0f)) * 0.1f;
    }
    StepInto(addRotVertical, 24, 25, 0.25f);
}

// In a loop and on a steep descent, the usual place behind the rider would lie inside the ramp.
const Transform* CameraController::fixedChasePoint() {
    const Vec3 angles = skater->Tra->localEulerAngles();
    // Tipping past 90 degrees of roll starts this. `onTunnel` then holds the locator until the x
    // of the rotation falls below 0.05, so that the view does not switch back as soon as the roll
    // does.
    if (cosDeg(angles.z) < 0 || onTunnel) {
        onTunnel = std::abs(skater->Tra->localRotation().x) >= 0.05f;
        return locator.get();
    }
    if (skater->DisHigh >= 0.5f || skater->Rigi->velocity().y >= -1) return nullptr;
    // An angle of 320 counts as -40, which selects `locatorFakie`; 40 selects `locator`.
    const float pitch = signedDegrees(angles.x);
    if (std::abs(pitch) <= 30 || std::abs(pitch) >= 90) return nullptr;
    return pitch > 0 ? locator.get() : locatorFakie.get();
}

void CameraController::pullTowards(const Transform& point) {
    transform().setPose(lerp(transform().position(), point.position(), kFixedPointPullPerStep),
                        lerp(transform().rotation(), point.rotation(), kFixedPointPullPerStep));
    // `moveTo` restarts from this small share and raises it by `kStep` a call until it reaches 1,
    // so the camera glides back from the locator instead of jumping.
    timeInertiaLocator = kFirstEaseFromFixedPoint;
}

void CameraController::turnTowardsAim() {
    // The drag is multiplied on the right, so it turns the view relative to the aim and not to the
    // world's axes.
    const Quat aim = Quat::euler(addRotVertical, velocityAngle, 0) * Quat::euler(addRotDrag.y, -addRotDrag.x, 0);
    transform().setRotation(lerp(transform().rotation(), aim, kTurnPerStep));
}

Vec3 CameraController::pointBehindRider() const {
    const float yaw = transform().eulerAngles().y;
    // At a yaw of 0 the offset is 3 units along -z, and at 90 it is 3 along -x.
    return skater->GetCenterOfBodyPosition() +
           Vec3{-sinDeg(yaw) * kChaseDistance, addHeight, -cosDeg(yaw) * kChaseDistance};
}

// Straight from behind, the rider would hide the rail.
Vec3 CameraController::grindShift() {
    if (isOnRailOrEdge()) {
        // The shift grows twice as fast as it shrinks. It lasts past the end of the rail until it
        // has run down, so the camera does not jump sideways.
        if (addRightOnGrind < kWidestGrindShift) addRightOnGrind += 0.5f * kStep;
    } else if (addRightOnGrind > 0) {
        addRightOnGrind -= 0.25f * kStep;
    } else {
        return {};
    }
    return RightOf(skater->GetHorizVelocity()) * addRightOnGrind;
}

void CameraController::moveTo(Vec3 position) {
    transform().setPosition(lerp(transform().position(), position, timeInertiaLocator));
    if (timeInertiaLocator < 1) timeInertiaLocator += kStep;
}

bool CameraController::isOnRailOrEdge() const {
    const SkaterGrind::GrindType type = skater->grind->grindType;
    return type == SkaterGrind::GrindType::RAIL || type == SkaterGrind::GrindType::EDGE;
}

}  // namespace velmora
