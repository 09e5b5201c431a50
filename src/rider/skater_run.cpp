/*
 * Moves a rider on foot. Each physics step `followGround` first settles the rider on the ground
 * and says whether it counts as grounded; the stick then steers it by forces in the air, or by
 * state and velocity on the ground. `RunStart` and `RunEnd` switch the mode and the park's run
 * plate together. `Init` has to come first, since the other methods work through `skater`.
 */
#include "rider/skater_run.h"

#include "flow/ui_controller.h"
#include "park/jib_kinds.h"
#include "park/park_editor.h"
#include "platform/physics/rigidbody.h"
#include "rider/skater.h"
#include "rider/skater_grind.h"
#include "rider/skater_state.h"
#include "rider/step_math.h"
#include "rider/stick.h"
#include "rider/surfaces.h"

namespace velmora {
namespace {

using enum SkaterState::State;

constexpr float kRunSpeed = 12;
constexpr float kClimbSpeed = 16;
constexpr float kAirPushBelow = 5;
constexpr float kAirPushForce = 500;
// Applied once a step, so holding back keeps braking: 10 becomes about 9.5, then 9.1.
constexpr float kAirBrakeDivisor = 1.05f;
constexpr float kAirDriftForce = 200;

}  // namespace

void SkaterRun::Init() {
    skater = object().require<Skater>();
    ActivateRunPlate(OnRun);
}

void SkaterRun::RunStart() {
    skater->skst->ToState(RUNWAIT);
    OnRun = true;
    ActivateRunPlate(true);
}

void SkaterRun::RunEnd() {
    skater->stopSound(false);
    skater->skst->ToState(RUNEND);
    OnRun = false;
    ActivateRunPlate(false);
}

void SkaterRun::ActivateRunPlate(bool isActive) {
    // Bots and copies must not switch the plate, which belongs to the player's park.
    if (skater->isPlayer() && skater->uiController) skater->uiController->parkEditor->ActivateRunPlate(isActive);
}

void SkaterRun::standUpright() {
    transform().setRotation(Quat::euler(0, transform().eulerAngles().y, 0));
}

void SkaterRun::RunUpdate() {
    // During RUNRANDING the runner still follows the ground but ignores the stick.
    if (!followGround()) {
        steerInAir();
    } else if (skater->skst->state != RUNRANDING) {
        steer();
    }
}

// Only ground that is rideable or the run plate is followed. When the probe finds none, or
// something else, the runner counts as grounded and can still steer.
bool SkaterRun::followGround() {
    const std::optional<RaycastHit> ground = skater->probeGround();
    if (!ground) {
        standUpright();
        return true;
    }
    if (!IsRideable(*ground->object) && !ground->object->hasTag(kRunPlateTag)) return true;
    SkaterState& states = *skater->skst;
    // Comes before the distance tests, so that a hop is not pulled back to the ground while it is
    // still within reach.
    if (states.state == RUNJUMP) return false;
    if (ground->distance <= kGroundReach) {
        skater->toHorizontalGround(ground->normal);
        // A height left over from riding would keep the runner from every state that needs ground.
        if (!states.isAirborne()) skater->DisHigh = 0;
        return true;
    }
    // Between `kGroundReach` and `kGroundLost` the runner is in the air but keeps its state, so
    // small gaps do not start a fall. Beyond that its speed is halved once, because RUNJUMP
    // returns earlier in the next step.
    if (ground->distance > kGroundLost) {
        standUpright();
        skater->Rigi->setVelocity(skater->Rigi->velocity() / 2);
        states.ToState(RUNJUMP);
    }
    return false;
}

void SkaterRun::steerInAir() {
    if (!IsHeld(skater->VecPush)) return;
    const float angle = stickAngle(skater->VecPush);
    Rigidbody& body = *skater->Rigi;
    // The push stops at a speed of 5, so the stick alone cannot carry a jump far.
    if (PointsForward(angle) && skater->speed() < kAirPushBelow) body.addForce(transform().forward() * kAirPushForce);
    if (PointsBack(angle)) body.setVelocity(body.velocity() / kAirBrakeDivisor);
}

void SkaterRun::steer() {
    if (!IsHeld(skater->VecPush)) {
        standStill();
        return;
    }
    const float angle = stickAngle(skater->VecPush);
    if (PointsForward(angle)) {
        skater->skst->ToState(RUN);
        skater->yy += angle / kStickPerVeerDegree;
        // Pulling back stops a moving runner. One that already stands falls through to `turn`, so
        // it can turn round on the spot.
        runForward();
    } else if (PointsBack(angle) && skater->speed() > 0) {
        standStill();
    } else {
        turn(angle);
    }
    skater->grind->railSlowTime = 0;
}

void SkaterRun::turn(float angle) {
    SkaterState& states = *skater->skst;
    Rigidbody& body = *skater->Rigi;
    // Reached when the probe finds no ground, since `followGround` then answers before it looks at
    // the state. The sign of the angle picks the side.
    if (states.state == RUNJUMP) {
        body.addForce(RightOf(body.velocity()) * std::copysign(kAirDriftForce, angle));
        return;
    }
    skater->yy += angle / kStickPerTurnDegree;
    // A runner keeps its pace through a turn; the others turn on the spot.
    if (states.state == RUN) {
        runForward();
        return;
    }
    if (states.isIn(RUNWAIT, RUNTURNRIGHT, RUNTURNLEFT)) body.setVelocity({});
    // Entered once and kept while the stick is held, even if it crosses to the other side.
    if (!states.isIn(RUNTURNRIGHT, RUNTURNLEFT)) states.ToState(angle > 0 ? RUNTURNRIGHT : RUNTURNLEFT);
}

void SkaterRun::runForward() {
    const Vec3 forward = transform().forward();
    // A forward height of 0.5 means a slope of 30 degrees or more, which gets the higher speed.
    // The whole velocity is replaced, any fall included.
    skater->Rigi->setVelocity(forward * (forward.y >= 0.5f ? kClimbSpeed : kRunSpeed));
}

void SkaterRun::standStill() {
    skater->skst->ToState(RUNWAIT);
    skater->Rigi->setVelocity({});
}

}  // namespace velmora
