#include "platform/physics/rigidbody.h"
#include "rider/skater.h"
#include "rider/skater_grind.h"
#include "rider/skater_state.h"
#include "rider/step_math.h"
#include "rider/surfaces.h"

namespace velmora {
namespace {

using enum SkaterState::State;

/// A loss of speed within one step that only an obstacle can cause.
constexpr float kCrashSpeedLoss = 2;
constexpr float kReboundForcePerSpeed = -800;
constexpr float kAlignmentPerStep = 0.3f;

/// Between these heights a rider that rolls over an edge is pressed onto the drop-in below.
constexpr float kDropInLow = 25;
constexpr float kDropInHigh = 30;
constexpr float kDropInForce = 1000;

/// Leaving a quarter pipe, the ground ray grazes the deck for a step or two, which would tip the rider level.
bool ShootsAwayFrom(const RaycastHit& ground, Vec3 velocity) {
    return length(velocity) > 1 && dot(normalized(velocity), ground.normal) > 0.95f;
}

}  // namespace

void Skater::ride() {
    reboundFromCrash();
    PreVel = Rigi->velocity();
    if (picksTricksByStick()) CountDown(timeToSpinManual, kStep);
    steer();
    driftDownSlope();

    const std::optional<RaycastHit> ground = probeGround();
    if (!ground) {
        if (!skst->isIn(OLLIE, FALLOVER)) skst->ToState(AIR);
        onAirRotation(kGroundRayLength);
    } else if (IsRideable(*ground->object)) {
        if (ground->distance > kGroundReach || skst->isAirborne() || ShootsAwayFrom(*ground, Rigi->velocity())) {
            flyOver(*ground);
            return;
        }
        toHorizontalGround(ground->normal);
        DisHigh = 0;
        IsPutBack = false;
    }
    if (!skst->isAirborne()) removeSideSlip();
    updateStance();
}

void Skater::reboundFromCrash() {
    if (!skst->isIn(IDLE, CROUCH, TURNRIGHT, TURNLEFT) || speed() - length(PreVel) >= -kCrashSpeedLoss) return;
    stopSound(false);
    if (IsSurf) fallOver();
    const Vec3 angles = Tra->eulerAngles();
    if (angles.x < 1 && angles.z < 1) Rigi->addForce(PreVel * kReboundForcePerSpeed);
}

void Skater::flyOver(const RaycastHit& ground) {
    if (ground.distance > kGroundLost && !skst->isIn(OLLIE, SURFIN, SURFOUT)) {
        const float height = Tra->position().y;
        if (skst->state != AIR && height > kDropInLow && height < kDropInHigh) Rigi->addForce(kDown * kDropInForce);
        skst->ToState(AIR);
        endManual();
    }
    if (skst->state == RANDING) toHorizontalGround(ground.normal);
    onAirRotation(ground.distance);
}

std::optional<RaycastHit> Skater::castRay(Vec3 origin, Vec3 direction, float reach) const {
    return app().service<Physics>().raycast(origin, direction, reach, &object());
}

std::optional<RaycastHit> Skater::probeGround() const {
    return castRay(CenterOfBalance->position(), -Tra->up(), kGroundRayLength);
}

void Skater::toHorizontalGround(Vec3 normal) {
    if (std::isinf(yy)) LogInfo("yy is infinity");
    turnOnto(normal, kAlignmentPerStep);
}

// About the collider's centre, or levelling out above a quarter pipe would carry the rider over the coping. On a rail
// it is the wheels that must stay where they are.
void Skater::turnOnto(Vec3 normal, float share) {
    const Quat rotation = lerp(Tra->rotation(), Quat::fromTo(kUp, normal) * Quat::euler(0, yy, 0), share);
    const Vec3 pivot = grind->isGrinding() ? Vec3{} : colMain->center();
    Tra->setPose(Tra->position() + (Tra->rotation() * pivot - rotation * pivot), rotation);
}

// Wheels roll one way only: whatever speed points sideways is lost.
void Skater::removeSideSlip() {
    const Vec3 right = Tra->right();
    Rigi->setVelocity(Rigi->velocity() - right * dot(Rigi->velocity(), right));
}

void Skater::updateStance() {
    if (cntCheckSpan != 0 || speed() <= 0.01f || !skst->isIn(IDLE, FAKIE, PUSH)) return;
    IsFakie = JudgeStanceAgainst(false);
    if (IsFakie && skst->state == IDLE) skst->ToState(FAKIE);
    if (!IsFakie && skst->state == FAKIE) skst->ToState(IDLE);
}

bool Skater::JudgeStanceAgainst(bool surfStance) const {
    if (IsSurf && !surfStance) return false;
    const auto opposes = [](float travel, float facing) {
        return (travel > 1 && facing < -0.5f) || (travel < -1 && facing > 0.5f);
    };
    const Vec3 velocity = Rigi->velocity();
    const float heading = Tra->eulerAngles().y;
    return std::abs(velocity.x) > std::abs(velocity.z) ? opposes(velocity.x, sinDeg(heading))
                                                       : opposes(velocity.z, cosDeg(heading));
}

bool Skater::isOnWall() const {
    return std::abs(std::abs(signedDegrees(Tra->eulerAngles().z)) - 90) < 1;
}

// Without the new heading, the next steps on the ground would turn the rider back.
void Skater::face(Vec3 point) {
    Tra->lookAt(point);
    yy = Tra->eulerAngles().y;
}

// Forgetting the last step's velocity keeps the stop from being taken for a crash.
void Skater::halt() {
    Rigi->setVelocity({});
    Rigi->setAngularVelocity({});
    PreVel = {};
}

}  // namespace velmora
