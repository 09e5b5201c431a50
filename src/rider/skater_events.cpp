#include "platform/physics/rigidbody.h"
#include "rider/camera/camera_controller.h"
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

// A trick that is only on show plays through: no approaching ground would release it.
void Skater::holdTrick() {
    const bool isOnShow = !IsAi && cameraController->mode != CameraController::ModeCamera::SKATE;
    if (IsPauseTrick || isOnShow) return;
    skst->SetTrickSpeed(0);
    IsPauseTrick = true;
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
