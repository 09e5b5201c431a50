/*
 * Turns a stick's angle and throw into two turning rates, `spinForceFlip` and `spinForceSide`, and
 * the `spinType` that names them. `picksTricksByStick()` chooses the source: either the throw of
 * `VecOllie`, or a short flick of `VecPush` timed between `PushBtnDown` and `PushBtnUp`. A flick
 * made while crouching is reserved until `startSpin`; one made during the ollie acts at once.
 * `toSpin` sets a new spin and `toSpinAdjust` bends one that is running.
 */
#include <algorithm>

#include "flow/ui_skate.h"
#include "platform/physics/rigidbody.h"
#include "rider/skater.h"
#include "rider/skater_score.h"
#include "rider/skater_state.h"
#include "rider/stick.h"
#include "state/db.h"

namespace velmora {
namespace {

using enum SkaterState::State;
using SpinType = Skater::SpinType;

/// Degrees a second at power 1.
constexpr float kSpinForce = 420;
constexpr float kThrowForFullPower = 1.5f;
constexpr float kFlipSlowdown = 1.3f;
constexpr float kMostSpinPower = 1.4f;
constexpr float kMostFlipPower = 1;
/// The share of its velocity that points up, above which a diagonal flip spins half as fast.
constexpr float kSteepRise = 0.9f;

constexpr float kFlickSeconds = 0.5f;
constexpr float kFlickPowerPerThrow = 2;
constexpr float kFlickedFlipBonus = 0.15f;
/// Beyond this share of the jump's clip, a flick counts only when the stick has moved out by the next value.
constexpr float kFlickShare = 0.5f;
constexpr float kLateFlickThrow = 0.2f;
constexpr int kFlipsBeforeHint = 3;
constexpr float kScoreToEndHint = 300;

/// Which way a kind of spin turns about each axis: -1, 0 or 1.
struct SpinKind {
    SpinType type;
    float flip;
    float side;
};

/// In the order of `StickSector`.
constexpr SpinKind kSpinKinds[] = {
    {SpinType::FRONT, 1, 0}, {SpinType::FRONTRIGHT, 1, 1}, {SpinType::RIGHT, 0, 1}, {SpinType::BACKRIGHT, -1, 1},
    {SpinType::BACK, -1, 0}, {SpinType::BACKLEFT, -1, -1}, {SpinType::LEFT, 0, -1}, {SpinType::FRONTLEFT, 1, -1},
};

// A pure side spin may reach power 1.4, or 588 degrees a second. Anything with a flip stops at
// power 1, and a flick adds 0.15 on top: 1.15 * 420 = 483, before `toSpin` slows it down.
float SpinRate(const SpinKind& kind, float power, bool isManualSelection) {
    if (kind.flip == 0) return kSpinForce * std::min(power, kMostSpinPower);
    return kSpinForce * (std::min(power, kMostFlipPower) + (isManualSelection ? kFlickedFlipBonus : 0));
}

/// Pushing along with a rate restores it; pushing against it brakes it by half.
float Nudged(float rate, float push) {
    // With a rate of 420, pushes of -420 give 210, then 0, then -210, and the fourth gives the
    // full -420. A push of 0 leaves the rate as it is.
    return rate * push > 0 ? push : rate + push / 2;
}

SpinType TypeOfRates(float flip, float side) {
    // Below this an axis counts as still, so a tiny remainder from `Nudged` doesn't make a plain
    // spin diagonal.
    constexpr float kStill = 0.1f;
    if (std::abs(flip) < kStill) return side > 0 ? SpinType::RIGHT : SpinType::LEFT;
    if (std::abs(side) < kStill) return flip > 0 ? SpinType::FRONT : SpinType::BACK;
    if (flip > 0) return side > 0 ? SpinType::FRONTRIGHT : SpinType::FRONTLEFT;
    return side > 0 ? SpinType::BACKRIGHT : SpinType::BACKLEFT;
}

}  // namespace

void Skater::startSpin() {
    if (picksTricksByStick()) {
        // The reserve counts while its time lasts, and is spent by the reset below, so one flick
        // can't feed two jumps.
        if (timeToSpinManual > 0) toSpin(angleStickPushReserve, spinPowerReserve_);
        timeToSpinManual = 0;
    } else if (IsThrown(VecOllie)) {
        toSpin(stickAngle(VecOllie), length(VecOllie) / kThrowForFullPower);
    } else {
        clearSpin();
    }
}

void Skater::adjustSpinByTrickStick() {
    if (picksTricksByStick() || !IsThrown(VecOllie)) return;
    toSpinAdjust(stickAngle(VecOllie), length(VecOllie) / kThrowForFullPower);
}

void Skater::toSpin(float angleStick, float power) {
    const SpinKind& kind = kSpinKinds[StickSector(angleStick)];
    const float rate = SpinRate(kind, power, picksTricksByStick());
    spinType = kind.type;
    if (kind.side != 0) spinForceSide = kind.side * rate;
    if (kind.flip != 0) {
        // Above 0.9 the path is within about 26 degrees of vertical. A front-right spin at power 1
        // by `VecOllie` then gets 420 / 2 / 1.3, about 162, to the side and about 323 of flip; on
        // a flatter path both are about 323.
        if (kind.side != 0 && normalized(Rigi->velocity()).y > kSteepRise) spinForceSide /= 2;
        spinForceFlip = kind.flip * rate / kFlipSlowdown;
        spinForceSide /= kFlipSlowdown;
    }
    teachSpins(kind.flip > 0);
}

// A new player who only ever flips forward has not noticed that the ollie button is a stick.
void Skater::teachSpins(bool isFrontFlip) {
    int& phase = DB::instance().PhaseOnlyFlontFlip;
    if (IsAi || picksTricksByStick() || InBattle() || phase <= 0) return;
    if (isFrontFlip) {
        // The phase starts at 1, so the second forward flip, diagonals included, brings it to 3
        // and shows the hint.
        if (++phase >= kFlipsBeforeHint) skeui->ShowHowOllie(true);
    } else if (score->SumExScore > kScoreToEndHint) {
        skeui->ShowHowOllie(false);
        // A negative phase ends the lesson: the guard above returns from now on.
        phase = -1;
    }
}

void Skater::toSpinAdjust(float angleStick, float power) {
    const SpinKind& kind = kSpinKinds[StickSector(angleStick)];
    const float rate = SpinRate(kind, power, picksTricksByStick());
    spinForceFlip = Nudged(spinForceFlip, kind.flip * rate);
    spinForceSide = Nudged(spinForceSide, kind.side * rate);
    spinType = TypeOfRates(spinForceFlip, spinForceSide);
}

void Skater::clearSpin() {
    spinType = SpinType::NONE;
    spinForceSide = spinForceFlip = 0;
}

void Skater::PushBtnDown() {
    if (!picksTricksByStick()) return;
    // Refreshes `VecPush` first, so the throw stored next is that of this press.
    skeui->UpdateJoyPushVec();
    dnMagPush = length(VecPush);
    timePushBtnDown = app().time().now;
}

void Skater::PushBtnUp() {
    // A press held for half a second or longer is steering, not a flick.
    if (!picksTricksByStick() || !IsThrown(VecPush) || app().time().now - timePushBtnDown >= kFlickSeconds) return;
    const float angle = stickAngle(VecPush);
    const float power = kFlickPowerPerThrow * length(VecPush);
    if (skst->state == CROUCH) {
        timeToSpinManual = kFlickSeconds;
        angleStickPushReserve = angle;
        spinPowerReserve_ = power;
    } else if (skst->state == OLLIE &&
               (skst->GetClipTime() < kFlickShare || length(VecPush) - dnMagPush > kLateFlickThrow)) {
        if (spinType == SpinType::NONE) {
            toSpin(angle, power);
        } else {
            toSpinAdjust(angle, power);
        }
    }
}

void Skater::spinJump(SpinType type) {
    if (skst->isAirborne()) return;
    // `type` must be one of the kinds in the table. `NONE` isn't there, and the result of the
    // search is dereferenced unchecked.
    const SpinKind& kind = *std::ranges::find(kSpinKinds, type, &SpinKind::type);
    spinType = type;
    if (kind.side != 0) spinForceSide = kind.side * kSpinForce;
    if (kind.flip != 0) spinForceFlip = kind.flip * kSpinForce;
    OllieBtnUp();
}

}  // namespace velmora
