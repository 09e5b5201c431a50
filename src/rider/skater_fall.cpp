#include "flow/ui_skate.h"
#include "platform/physics/rigidbody.h"
#include "platform/rooms/room_view.h"
#include "rider/skater.h"
#include "rider/skater_grind.h"
#include "rider/skater_score.h"
#include "rider/skater_state.h"

namespace velmora {
namespace {

constexpr float kSecondsLimp = 2;
constexpr float kGetUpHeight = 5;
constexpr float kTumbleSlowdown = 1.2f;
constexpr float kSafeTilt = 60;
constexpr float kTiltedLift = 0.25f;
/// A rider that rises faster is still taking off.
constexpr float kTakeOffRise = 3;

bool IsBadlyTilted(Vec3 angles) {
    return std::abs(signedDegrees(angles.x)) > kSafeTilt || std::abs(signedDegrees(angles.z)) > kSafeTilt;
}

}  // namespace

void Skater::TouchBalance() {
    if (onRagdoll || Rigi->velocity().y > kTakeOffRise || !IsBadlyTilted(Tra->eulerAngles())) return;
    if (skst->state == SkaterState::State::OLLIE) {
        fallOver();
    } else {
        Tra->translate((Tra->up() + kUp) * kTiltedLift);
    }
}

// Every fall flips the tumble at once and again 2 s later, also one that comes while the rider is limp: that one
// stands him up, and the first fall's call lays him down once more.
void Skater::fallOver() {
    rgd();
    invoke("rgd", kSecondsLimp, [this] { rgd(); });
    spinType = SpinType::NONE;
    releaseJumpInputs();
    IsFakie = false;
    if (std::exchange(IsSurf, false)) skeui->SkateBack();
    dropScore();
    clearTrickOnAir();
    SoundPut("fallover", 0.5f);
}

void Skater::rgd() {
    if (onRagdoll) {
        getUp();
    } else {
        setLimp(true, GetHorizVelocity() / kTumbleSlowdown);
    }
}

void Skater::getUp() {
    Tra->translate(kUp * kGetUpHeight);
    Tra->setRotation(Quat::euler(0, yy, 0));
    face({0, Tra->position().y, 0});
    setLimp(false, {});
    halt();
    IsPutBack = true;
}

void Skater::setLimp(bool isLimp, Vec3 boneVelocity) {
    onRagdoll = isLimp;
    skst->ToRagdoll(isLimp, boneVelocity);
    Rigi->setKinematic(isLimp);
    colMain->setEnabled(!isLimp);
    if (hasAudience()) roomView->call("receiveRgd", isLimp, boneVelocity);
}

void Skater::dropScore() {
    grind->StopSparks();
    if (!IsAi) skeui->RemoveScore();
    score->Reset();
}

}  // namespace velmora
