/*
 * Runs a bot's thinking for one physics step and turns it into stick and button input on the
 * Skater. ToFixedUpdate reads the pose first, since the later tests measure from it, then takes
 * one course: steer in the air, ride a rail, or follow the plan. A jump spans several steps, from
 * the press in crouch to a later release, so the rider's state tells each step how far it has
 * come.
 */
#include <algorithm>

#include "battle/bots/bot_sticks.h"
#include "battle/bots/skater_ai.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "rider/skater.h"
#include "rider/skater_grind.h"
#include "rider/skater_state.h"

namespace velmora {
namespace {

using enum SkaterState::State;

constexpr int kStepsBetweenStuckTests = 60;
constexpr float kStuckRadius = 3;
constexpr int kStuckTestsToRespawn = 3;
constexpr int kLongestCrouchSteps = 180;
/// How near to the take-off point, or to the end of a rail, the button is released.
constexpr float kJumpReach = 1.5f;
/// The bot crouches when it is less than its speed, divided by this, from the take-off point.
constexpr float kCrouchLeadDivisor = 1.5f;

/// A draw below `bound` that no earlier row took throws the trick stick there.
struct Flick {
    float bound;
    Vec2 stick;
};

constexpr float kNoFlickChance = 0.3f;
constexpr Flick kFlicks[] = {
    {0.55f, {1.8f, 0}}, {0.8f, {-1.8f, 0}},    {0.85f, {0, 1.8f}},
    {0.9f, {0, -1.8f}}, {0.95f, {1.8f, 1.8f}}, {1, {1.8f, -1.8f}},
};

}  // namespace

void SkaterAI::ToFixedUpdate() {
    // `jibs` is empty until Init, so this also keeps riders without a bot away from the unset
    // `skater`.
    if (jibs.empty()) return;
    if (onPause) {
        if (onVelStop) skater->Rigi->setVelocity(kUp * skater->Rigi->velocity().y);
        return;
    }
    readPose();
    // Steps in this state count neither towards the stuck test nor the crouch limit.
    if (skater->skst->state == OLLIE) {
        steerInAir();
        return;
    }
    respawnWhenStuck();
    if (skater->grind->isGrinding()) {
        rideRail();
    } else if (skater->skst->state == GRIND) {
        skater->VecPush = bot_stick::kRest;
    } else {
        limitCrouch();
        followPlan();
    }
}

void SkaterAI::followPlan() {
    if (targetType == Plan::DANSA) {
        hopOntoStep();
        return;
    }
    if (targetType == Plan::WALL) {
        // approach() does not steer under WALL, so it leaves this turn standing.
        turnFromWall();
    } else if (skater->speed() > 0.1f) {
        searchAhead();
    }
    if (!takeOff()) approach();
}

void SkaterAI::steerInAir() {
    constexpr float kOnCourse = 0.1f;
    if (randPosHoriz == Vec3{}) {
        skater->VecPush = bot_stick::kRest;
        return;
    }
    // For unit vectors this is the sine of the angle between course and landing point; 0.1 is
    // about 6 degrees, within which the stick stays as it was.
    const float side = cross(normalized(skater->GetHorizVelocity()), normalized(horizontal(randPosHoriz - traPos))).y;
    if (side > kOnCourse) skater->VecPush = bot_stick::kDriftRight;
    if (side < -kOnCourse) skater->VecPush = bot_stick::kDriftLeft;
}

void SkaterAI::respawnWhenStuck() {
    // A test falls on each 61st counted step; three in a row within 3 of the previous spot, about
    // 183 steps, move the bot elsewhere.
    if (++cntPosCheck <= kStepsBetweenStuckTests) return;
    cntPosCheck = 0;
    cntSamePos = distance(std::exchange(posCheck, traPos), traPos) < kStuckRadius ? cntSamePos + 1 : 0;
    if (cntSamePos < kStuckTestsToRespawn) return;
    cntSamePos = 0;
    toInitPos();
    if (skater->skst->state == CROUCH) skater->OllieBtnUp();
    flgResetApproach = false;
    skater->face({});
    GetTarget();
}

void SkaterAI::rideRail() {
    skater->VecPush = bot_stick::kRest;
    if (skater->TimeOllieBtn <= Skater::kOlliePressHold) skater->OllieBtnDown();
    if (distance(grindEndPos, traPos) >= kJumpReach) return;
    skater->OllieBtnUp();
    GetTargetAir();
}

void SkaterAI::limitCrouch() {
    cntCrouch = skater->skst->state == CROUCH ? cntCrouch + 1 : 0;
    // Testing for equality releases the button once per crouch, not at each step past 180.
    if (cntCrouch == kLongestCrouchSteps) skater->OllieBtnUp();
}

void SkaterAI::crouch() {
    if (skater->skst->state != CROUCH) skater->OllieBtnDown();
}

// Crouching starts within speed / 1.5 of the take-off point: at speed 9 that is 6. The jump also
// needs a distance below 1.5 and the state CROUCH or AIR. Until then the result is false, so
// approach() runs next and can set the stick again.
bool SkaterAI::takeOff() {
    const float away = distance(targetLipPos, traPos);
    if (away >= skater->speed() / kCrouchLeadDivisor) return false;
    if (std::exchange(skater->VecPush, bot_stick::kRest) != bot_stick::kRest) crouch();
    if (away >= kJumpReach || !skater->skst->isIn(CROUCH, AIR)) return false;

    skater->TimeOllieBtn = 1;
    const float draw = app().random().value();
    // Draws up to 0.3 throw nothing, which leaves the first row 0.3 to 0.55; a draw of 0.6 gives
    // {-1.8, 0}.
    if (draw > kNoFlickChance) skater->VecOllie = std::ranges::upper_bound(kFlicks, draw, {}, &Flick::bound)->stick;
    skater->OllieBtnUp();
    // A rail plan keeps its target, as steerInAir still heads for its landing point.
    if (targetType == Plan::AIR) GetTargetAir();
    return true;
}

}  // namespace velmora
