/*
 * Brings a rider down from the air in stages 0.05 s apart. Randing() stops the spin and clears the
 * jump inputs, scoreEndTrick() either throws him over or ends the trick, and putScore() enters the
 * landing state and then shows and resets the score. The named delayed calls link the stages, and
 * canLand() looks for them to keep a second landing from starting.
 */
#include "flow/ui_controller.h"
#include "flow/ui_skate.h"
#include "platform/physics/rigidbody.h"
#include "platform/rooms/room_view.h"
#include "rider/skater.h"
#include "rider/skater_grind.h"
#include "rider/skater_run.h"
#include "rider/skater_score.h"
#include "rider/skater_state.h"
#include "rider/step_math.h"
#include "state/db.h"

namespace velmora {
namespace {

using enum SkaterState::State;

/// Between the touch-down, the landing check and the scoring.
constexpr float kLandingStageSeconds = 0.05f;
/// Shares of the jump's clip.
constexpr float kTakeOffShare = 0.1f;
constexpr float kPreviewShare = 0.85f;

constexpr float kRiskySpeed = 15;
constexpr float kRiskySurfSpeed = 10;
constexpr float kWidestSlip = 60;

}  // namespace

void Skater::Randing() {
    if (!canLand()) return;
    if (OnManual != kNoManual) landInManual();
    // Kept for the landing sound, which is played two stages later, when the body no longer has
    // its falling speed.
    skst->VelRandY = Rigi->velocity().y;
    spinType = SpinType::NONE;
    DisHigh = 0;
    releaseJumpInputs();
    Rigi->setAngularVelocity({});
    grind->StopSparks();
    invoke("scoreEndTrick", kLandingStageSeconds, [this] { scoreEndTrick(); });
    if (ActRanding) ActRanding();
}

bool Skater::canLand() const {
    if (skst->isIn(OLLIE, RUNJUMP) && skst->GetClipTime() < kTakeOffShare) return false;
    if (skst->isIn(RANDING, FALLOVER, TAILMANUAL, NOSEMANUAL)) return false;
    if (uiController && uiController->IsTrickShow() && skst->GetClipTime() < kPreviewShare) return false;
    // The state may still be an airborne one until putScore() runs, so the state checks above
    // cannot tell that a landing is under way.
    return !isInvoking("scoreEndTrick") && !isInvoking("putScore");
}

void Skater::landInManual() {
    skst->ToState(OnManual == kNoseManual ? NOSEMANUAL : TAILMANUAL);
}

void Skater::releaseJumpInputs() {
    spinForceSide = spinForceFlip = 0;
    TimeOllieBtn = 0;
    VecOllie = {};
}

void Skater::scoreEndTrick() {
    // A rail caught since the touch-down leaves the trick open, and putScore() is not scheduled.
    if (grind->isGrinding()) return;
    if (!IsAi && landedSideways()) {
        fallOver();
        return;
    }
    clearTrickOnAir();
    if (!IsAi && score->CurrentScore > 0 && !picksTricksByStick() && !IsFakie) {
        const DBTrick& tricks = DB::instance().dbTrick;
        skeui->SetTrickNext(*(IsSurf ? tricks.GetTrickInfo(DBTrick::kSurfJump) : tricks.GetTrickNextNext()));
    }
    score->EndTrick();
    invoke("putScore", kLandingStageSeconds, [this] { putScore(); });
}

bool Skater::landedSideways() const {
    const Vec3 travel = GetHorizVelocity();
    // At speed 12 with a slip of 70 degrees a surfing rider falls, but one on the scooter does
    // not, as he is below 15.
    return length(travel) > (IsSurf ? kRiskySurfSpeed : kRiskySpeed) && SlipAngle(Tra->forward(), travel) > kWidestSlip;
}

void Skater::clearTrickOnAir() {
    TrickInfoOnAir = nullptr;
    if (InBattle()) roomView->call("receiveTrickInfo", kNoTrick, 0);
}

void Skater::putScore() {
    enterLandingState();
    score->PutScore();
    if (!IsAi) skeui->PutScore(score->IsSmooth, score->CurrentBonus, score->CurrentScore);
    score->Reset();
    if (InBattle() && score->OnBattle) roomView->call("receiveScore", score->TotalScoreBattle);
    const bool wasPutBack = std::exchange(IsPutBack, false);
    // A fall at -10 gives 10 / 20 + 0.1 = 0.6; a landing in a manual, whose speed
    // enterLandingState() has zeroed, gives just 0.1.
    if (!wasPutBack && !score->IsSmooth && !skrun->OnRun) SoundPut("randing", skst->VelRandY / -20 + 0.1f);
    skst->VelRandY = 0;
}

void Skater::enterLandingState() {
    if (skrun->OnRun) {
        skst->ToState(RUNRANDING);
    } else if (OnManual != kNoManual) {
        landInManual();
        skst->VelRandY = 0;
    } else {
        skst->ToState(RANDING);
    }
}

}  // namespace velmora
