#include "battle/bots/bot_sticks.h"
#include "battle/bots/skater_ai.h"
#include "platform/scene/game_object.h"
#include "rider/skater.h"
#include "rider/skater_state.h"

namespace velmora {
namespace {

using enum SkaterState::State;

/// A jump from flat ground to the same level lasts about this long; to a rail at `kJumpHeight`, half of it.
constexpr float kFlightSteps = 65;
constexpr float kJumpHeight = 1.75f;

Vec2 RailStick(float angle) {
    if (std::abs(angle) <= 2) return bot_stick::kPush;
    if (std::abs(angle) <= 5) return angle > 0 ? bot_stick::kVeerRight : bot_stick::kVeerLeft;
    return angle > 0 ? bot_stick::kTurnRight : bot_stick::kTurnLeft;
}

}  // namespace

void SkaterAI::approach() {
    // The editor may have done away with the target.
    if ((targetType == Plan::GRIND || targetType == Plan::AIR) && !targetJib) GetTarget();
    if (targetType == Plan::GRIND) updateRailApproach();
    if (targetType == Plan::AIR) updateRampApproach();
    if (targetType == Plan::NOJIB) updateNojibApproach();
    if (activeCubeDebug) moveMarkers();
}

void SkaterAI::updateRailApproach() {
    if (transform().forward().y < -0.1f && skater->skst->state == CROUCH) {
        skater->OllieBtnUp();
        return;
    }
    const Vec3 toAim = randPosHoriz - horizontal(traPos);
    const float offLine = signedAngle(jibFor, toAim);
    placeTakeOffPoint(offLine);
    const bool hasOvershot = distance(targetLipPos, randPosHoriz) > distance(traPos, randPosHoriz);
    if (hasOvershot && !skater->skst->isIn(RANDING, AIR)) {
        skater->VecPush = bot_stick::kBrake;
    } else if (flgResetApproach) {
        approachRailAgain(offLine);
    } else {
        skater->VecPush = RailStick(signedAngle(traFor, toAim));
    }
    tempToPos = randPosHoriz;
}

void SkaterAI::placeTakeOffPoint(float offLine) {
    const float stride = skater->speed() * kStep;
    // Coming in too square, the bot aims further down the rail.
    if (distance(traPos, targetLipPos) < 5 && std::abs(offLine) > 30) randPosHoriz += jibFor * (stride * 2);
    const float flightShare = (kJumpHeight - (targetRh - traPos.y)) * 0.5f / kJumpHeight + 0.5f;
    targetLipPos = withY(randPosHoriz - traFor * (stride * kFlightSteps * flightShare), traPos.y);
}

// The same rail twice in a row: ride out and round until there is room for a run-up.
void SkaterAI::approachRailAgain(float offLine) {
    if (skater->speed() < 3) {
        skater->VecPush = bot_stick::kPush;
    } else if (skater->speed() < 7) {
        skater->VecPush = offLine > 0 ? bot_stick::kVeerLeft : bot_stick::kVeerRight;
    } else {
        skater->VecPush = offLine > 0 ? bot_stick::kTurnLeft : bot_stick::kTurnRight;
    }
    if (std::abs(offLine) < 5 || distance(traPos, randPosHoriz) > 12) flgResetApproach = false;
}

// The bot steers for a point on the ramp's line through the pivot, which slides towards the pivot as it lines up.
void SkaterAI::updateRampApproach() {
    const Vec3 pivot = rampPivot();
    const Quat rampYaw = Quat::euler(0, targetJib->eulerAngles().y, 0);
    const float bearing = std::abs(headingOf(inverse(rampYaw) * (traPos - pivot)));
    const float along = radius * std::tan(bearing * kDegToRad);
    steerTowards(withY(pivot + rampYaw * (kForward * along), traPos.y));
}

Vec3 SkaterAI::rampPivot() const {
    const Vec3 toLip = jibFor * (jfo * targetJib->localScale().z);
    const Vec3 back = targetJibPosition - toLip;
    const bool isTurningIn = angleBetween(traFor, jibFor) > 10 && skater->speed() > 1;
    const Vec3 base = isTurningIn ? back : targetJibPosition + toLip;
    const float side = signedAngle(jibFor, withY(traPos, targetJibPosition.y) - base);
    // Beyond the ramp, the way leads round it first.
    if (cosDeg(side) > 0) return back + targetJib->right() * (radius * (side > 0 ? 2.0f : -2.0f));
    return horizontal(isTurningIn ? back : targetLipPos);
}

void SkaterAI::updateNojibApproach() {
    constexpr Vec3 kParkCentre{};
    steerTowards(kParkCentre);
}

void SkaterAI::steerTowards(Vec3 point) {
    tempToPos = point;
    const float angle = signedAngle(traFor, point - traPos);
    if (std::abs(angle) <= 1) {
        skater->VecPush = bot_stick::kPush;
    } else {
        skater->VecPush = angle > 0 ? bot_stick::kTurnRight : bot_stick::kTurnLeft;
    }
}

void SkaterAI::moveMarkers() {
    const bool isRamp = targetType == Plan::AIR && targetJib;
    cubeRed->setPosition(targetLipPos);
    cubeWhite->setPosition(tempToPos);
    cubeBlue->setPosition(grindEndPos);
    cubeOrange->setPosition(isRamp ? rampPivot() : targetJibPosition);
}

}  // namespace velmora
