#include "platform/physics/rigidbody.h"
#include "rider/event_receiver.h"
#include "rider/skater.h"
#include "rider/skater_state.h"

namespace velmora {
namespace {

using enum SkaterState::State;

constexpr float kSecondsBetweenKicks = 0.5f;
constexpr float kFirstKickBelow = 5;
constexpr float kFirstKickSpeed = 6;
constexpr float kFullKickBelow = 12;
constexpr float kFullKickSpeed = 10;
/// About as long as a grab is held in a full jump.
constexpr float kShownHoldSeconds = 0.4f;

}  // namespace

void Skater::SetReceiver() {
    if (!eventReceiver) return;
    eventReceiver->actPushKick = [this] { pushKick(); };
    eventReceiver->actPauseTrick = [this] { holdTrick(); };
    eventReceiver->actToSpinMotion = [this] {
        if (spinType != SpinType::NONE && !isNearRanding()) skst->ToSpinMotion();
    };
    eventReceiver->actRandingEnd = [this] { endLanding(); };
    eventReceiver->actRunRandingEnd = [this] { skst->ToState(RUNWAIT); };
    eventReceiver->actToIdle = [this] { toIdleOrAir(); };
}

void Skater::pushKick() {
    if (timeBufPush > 0) return;
    timeBufPush = kSecondsBetweenKicks;
    const float current = speed();
    if (current >= kFullKickBelow && !IsFakie) return;
    const bool isFullKick = current >= kFirstKickBelow && current < kFullKickBelow;
    Rigi->setVelocity(Tra->forward() * (isFullKick ? kFullKickSpeed : kFirstKickSpeed));
}

void Skater::holdTrick() {
    if (IsPauseTrick) return;
    skst->SetTrickSpeed(0);
    IsPauseTrick = true;
    // A trick shown from the menu never leaves the ground, so no approaching ground would let it go.
    if (!IsAi && isRestingInMenu()) invoke("releaseShownTrick", kShownHoldSeconds, [this] { releaseHeldTrick(); });
}

void Skater::releaseHeldTrick() {
    if (!IsPauseTrick) return;
    skst->SetTrickSpeed(1);
    IsPauseTrick = false;
}

void Skater::endLanding() {
    if (speed() >= 1) IsFakie = JudgeStanceAgainst(false);
    skst->ToState(IDLE);
}

void Skater::toIdleOrAir() {
    skst->ToState(DisHigh > kTouchDownHeight ? AIR : IDLE);
}

// A clip's last event comes once, and is refused when the wheels are off the ground at that moment.
void Skater::leaveFinishedClip() {
    if (!skst->isIn(RANDING, SURFIN, SURFOUT, RUNRANDING) || skst->GetClipTime() < 1) return;
    if (skst->state == RANDING) {
        endLanding();
    } else if (skst->state == RUNRANDING) {
        skst->ToState(RUNWAIT);
    } else {
        toIdleOrAir();
    }
}

}  // namespace velmora
