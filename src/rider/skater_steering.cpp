/*
 * Turns the push stick into movement: `steer` picks one of pushing, braking, drifting in the air
 * or turning. Turns change the heading `yy`, while speed is changed on the rigidbody. States are
 * requested through `skst`, which may refuse them, and most of the movement happens even then.
 * Manuals and surf rides also start and end here, with `OnManual` and `IsSurf` as the flags other
 * code reads.
 */
#include "flow/ui_skate.h"
#include "platform/physics/rigidbody.h"
#include "rider/skater.h"
#include "rider/skater_grind.h"
#include "rider/skater_score.h"
#include "rider/skater_state.h"
#include "rider/step_math.h"
#include "rider/stick.h"
#include "rider/surfaces.h"

namespace velmora {
namespace {

using enum SkaterState::State;

constexpr float kBrakeDivisor = 1.07f;
constexpr float kSurfPaddleBelow = 10;
constexpr float kSurfPaddleGain = 0.05f;
constexpr float kAirDriftForce = 200;
/// For a rider that goes straight up, as out of a quarter pipe.
constexpr float kAirShoveForce = 1000;
constexpr float kShortestManual = 3;

/// On a wall the rider's up direction has no more height than this, either way.
constexpr float kOnWall = 0.1f;
constexpr float kSlopeSteadiness = 3;
constexpr float kWallSteadiness = 20;

}  // namespace

void Skater::steer() {
    if (!IsHeld(VecPush)) {
        skst->ToDefault();
        return;
    }
    const float angle = stickAngle(VecPush);
    if (PointsForward(angle)) {
        push(angle);
    } else if (PointsBack(angle) && speed() > 0) {
        brake();
    } else if (skst->isAirborne()) {
        driftInAir(angle > 0 ? 1 : -1);
    } else {
        yy += angle / kStickPerTurnDegree;
        skst->ToState(angle > 0 ? TURNRIGHT : TURNLEFT);
    }
    grind->railSlowTime = 0;
}

// The kick itself is an event of the push clip.
void Skater::push(float angle) {
    if (IsSurf) {
        skst->ToState(IDLE);
        // A small gain per call, and none from speed 10 on.
        if (speed() < kSurfPaddleBelow) Rigi->setVelocity(Rigi->velocity() + Tra->forward() * kSurfPaddleGain);
        return;
    }
    if (!skst->isAirborne()) skst->ToState(PUSH);
    if (OnManual != kNoManual) skeui->SkateBack();
    yy += angle / kStickPerVeerDegree;
}

void Skater::brake() {
    if (skst->isAirborne()) return;
    skst->ToState(BRAKE);
    if (OnManual != kNoManual) skeui->SkateBack();
    // Tests the state after the request: a landing rider keeps the speed, while one who is
    // crouching or surfing is refused `BRAKE` but slows down anyway. From 10, two calls leave
    // about 8.7.
    if (skst->state != RANDING) Rigi->setVelocity(Rigi->velocity() / kBrakeDivisor);
}

void Skater::driftInAir(float side) {
    const Vec3 velocity = Rigi->velocity();
    const bool goesStraightUp = std::abs(velocity.x) < 1 && std::abs(velocity.z) < 1;
    // With hardly any horizontal speed the velocity has no usable right side, so the rider's own
    // is taken.
    Rigi->addForce((goesStraightUp ? Tra->right() * kAirShoveForce : RightOf(velocity) * kAirDriftForce) * side);
}

// Across a slope the nose swings downhill; the less, the faster the rider goes.
void Skater::driftDownSlope() {
    const float upright = Tra->up().y;
    if (!skst->isIn(IDLE, PUSH, TURNRIGHT, TURNLEFT) || upright >= kUpright || upright < -kOnWall) return;
    const Vec3 angles = Tra->eulerAngles();
    const float roll = signedDegrees(angles.z);
    // The rider faces mostly up or down the slope, so there is no sideways pull.
    if (std::abs(signedDegrees(angles.x)) >= std::abs(roll)) return;
    const float steadiness = upright > kOnWall ? kSlopeSteadiness : kWallSteadiness;
    // A roll of 20 at speed 4 turns by 20 / 13, about 1.5 degrees, on a slope and by 20 / 81,
    // about 0.25, on a wall. The 1 avoids a division by zero at rest.
    yy -= roll / (speed() * steadiness + 1);
}

void Skater::ToManual(bool isStart, bool isTail) {
    if (!isStart) {
        if (skst->isIn(TAILMANUAL, NOSEMANUAL)) skst->ToState(IDLE);
        OnManual = kNoManual;
        return;
    }
    // Asked for in the air, a manual sets just the flag and the time; the jump keeps its state.
    if (!skst->isAirborne()) skst->ToState(isTail ? TAILMANUAL : NOSEMANUAL);
    timeManualStart = kShortestManual;
    OnManual = isTail ? kTailManual : kNoseManual;
}

void Skater::endManual() {
    if (OnManual == kNoManual) return;
    // The second argument has no effect when stopping.
    ToManual(false, true);
    skeui->SkateBack();
}

void Skater::SurfRide(bool isStart) {
    // Set before either request, because the guards and the choice of clip read it.
    IsSurf = isStart;
    if (isStart) {
        // Otherwise `IDLE` would be mirrored to `FAKIE`, which is refused on a surf board.
        IsFakie = false;
        skst->ToState(SURFIN);
        return;
    }
    skst->ToState(SURFOUT);
    skeui->SkateBack();
    score->SetSurfAir();
}

}  // namespace velmora
