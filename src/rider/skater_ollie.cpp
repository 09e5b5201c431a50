/*
 * Turns presses and releases of the ollie button into jumps. A press crouches the rider, sometimes
 * with a speed boost, and restarts the hold time; a release chooses a trick and passes it to the
 * physics, the state machine, the score and, in a battle, the other peers. On foot the release
 * gives a plain hop, and during an OLLIE it only adjusts the spin. The chosen trick stays in
 * `TrickInfoOnAir`, from which `GetScoreOnAir` works out its worth.
 */
#include "flow/missions/mission_manager.h"
#include "flow/ui_controller.h"
#include "flow/ui_skate.h"
#include "platform/physics/rigidbody.h"
#include "platform/rooms/room_view.h"
#include "rider/camera/camera_controller.h"
#include "rider/skater.h"
#include "rider/skater_grind.h"
#include "rider/skater_run.h"
#include "rider/skater_score.h"
#include "rider/skater_state.h"
#include "rider/stick.h"
#include "state/db.h"

namespace velmora {
namespace {

using enum SkaterState::State;

constexpr float kBoostBelow = 15;
constexpr float kFullBoostBelow = 12;
constexpr float kFullBoost = 1.2f;
constexpr float kLesserBoost = 1.15f;

constexpr float kJumpForce = 9000;
/// A jump adds this for each metre a second by which the rider rises slower than `kJumpRiseLimit`.
constexpr float kJumpForcePerShortfall = 900;
constexpr float kJumpRiseLimit = 10;
constexpr float kWeakestHold = 0.7f;
constexpr float kWallJumpForce = 8000;
constexpr float kWallJumpLift = 4000;
constexpr float kHopForcePerShortfall = 1500;
constexpr float kHopSlowdown = 1.5f;

DBTrick& Tricks() {
    return DB::instance().dbTrick;
}

}  // namespace

bool Skater::picksTricksByStick() {
    return DB::instance().AutoManual == 1;
}

void Skater::OllieBtnDown() {
    // An ignored press leaves the hold time and the rail slowdown as they were.
    if (skst->isIn(AIR, OLLIE, FALLOVER, RUNJUMP)) return;
    if (!skrun->OnRun) {
        boostIntoCrouch();
        skst->ToState(CROUCH);
        clearSpin();
        Rigi->setAngularVelocity({});
    }
    grind->railSlowTime = 0;
    TimeOllieBtn = kOlliePressHold;
}

void Skater::boostIntoCrouch() {
    if (IsAi || cameraController->mode != CameraController::ModeCamera::SKATE) return;
    // An idle rider is boosted only below 15, but a mission boost works at any speed. A speed of
    // 10 becomes 12, 13 becomes 14.95, and in a mission 20 becomes 23.
    if ((speed() < kBoostBelow && skst->state == IDLE) || isMissionBoost()) {
        Rigi->setVelocity(Rigi->velocity() * (speed() < kFullBoostBelow ? kFullBoost : kLesserBoost));
    }
}

void Skater::OllieBtnUp() {
    // OLLIE is not refused here, because a release in that state still adjusts the spin.
    if (skst->isIn(FALLOVER, RUNJUMP)) return;
    grind->StopSparks();
    if (skst->state == OLLIE) {
        adjustSpinByTrickStick();
    } else if (skrun->OnRun) {
        hopOnFoot();
    } else {
        jump();
    }
}

void Skater::hopOnFoot() {
    skrun->standUpright();
    skst->ToState(RUNJUMP);
    // The slowdown comes first, since the force is worked out from the velocity that is left. A
    // rider rising at 3 drops to 2 and gets 1500 * (10 - 2) = 12000.
    Rigi->setVelocity(Rigi->velocity() / kHopSlowdown);
    Rigi->addForce(kUp * kHopForcePerShortfall * (kJumpRiseLimit - Rigi->velocity().y));
}

void Skater::jump() {
    // Must be reset before the choice: `pickTrickByStick` may lower or raise it, while the other
    // sources leave it at 1.
    repeRatioManualTrick = 1;
    const TrickInfo& trick = chooseTrick();
    TrickInfoOnAir = &trick;
    Ollie(trick);
    // `GetScoreOnAir` reads `TrickInfoOnAir` and, for a bot, the level that `nextBotTrick` has
    // just stored, so this must follow both.
    if (InBattle()) roomView->call("receiveTrickInfo", trick.ID, GetScoreOnAir());
    score->SetTrick(trick, repeRatioManualTrick, IsAi && InBattle() ? botLvOnAir : 1);
    if (!IsAi) skeui->SetTrick(trick, score->CurrentScore, repeRatioManualTrick);
    startSpin();
    axisAirRight = Tra->right();
    // Cleared only after `Ollie`, which reads it to tell a jump off a rail from one off the
    // ground.
    grind->grindType = SkaterGrind::GrindType::NONE;
    grind->railSlowTime = 0;
}

// The order of the tests decides: surfing overrides everything, and a bot never reaches the stick
// or the fakie rule.
const TrickInfo& Skater::chooseTrick() {
    if (IsSurf) return *Tricks().GetTrickInfo(DBTrick::kSurfJump);
    if (IsAi) return nextBotTrick();
    if (picksTricksByStick()) return pickTrickByStick();
    // A fakie rider that rises at 1 or faster still gets the next queued trick.
    if (IsFakie && Rigi->velocity().y < 1) return *Tricks().GetTrickInfo(DBTrick::kPlainHop);
    return *Tricks().GetTrickNextA(true);
}

const TrickInfo& Skater::nextBotTrick() {
    const auto& queue = queueBotAir.empty() ? Tricks().queueTrickA : queueBotAir;
    // Wraps around at the end. With three tricks the positions run 0, 1, 2, and then a count of 3
    // starts again at 0. An empty queue makes `at` throw.
    const std::size_t position = cntQueueBot < queue.size() ? cntQueueBot : 0;
    // The levels run parallel to the tricks, so in a battle there must be one for each position,
    // or `at` throws.
    if (InBattle()) botLvOnAir = queueBotAirLv.at(position);
    cntQueueBot = position + 1;
    return *queue.at(position);
}

// Maps the direction of the thrown stick to a trick slot and remembers the slot, so that a later
// plain hop can name it to `GetRepeRatio`.
const TrickInfo& Skater::pickTrickByStick() {
    if (!IsThrown(VecOllie)) {
        // A plain hop still lets the slots recover.
        Tricks().GetRepeRatio(indManualTrick, false);
        return *Tricks().GetTrickInfo(DBTrick::kPlainHop);
    }
    indManualTrick = StickSector(stickAngle(VecOllie));
    const TrickInfo& trick = *Tricks().GetTrickA(indManualTrick);
    const float ratio = Tricks().GetRepeRatio(indManualTrick, true);
    // A slot that holds the plain hop is still counted as used, but the hop keeps the full ratio
    // of 1.
    if (trick.ID != DBTrick::kPlainHop) repeRatioManualTrick = ratio;
    return trick;
}

void Skater::Ollie(const TrickInfo& trick) {
    // A jump is the player's own, also in the middle of a drop: its landing is heard.
    IsPutBack = false;
    skst->TrickName = trick.MotionName;
    skst->ToState(OLLIE);
    endManual();
    // Off a wall the push goes mostly along the rider's own up, away from the surface, and neither
    // the hold time nor the present rise changes it.
    if (isOnWall()) {
        Rigi->addForce(Tra->up() * kWallJumpForce + kUp * kWallJumpLift);
    } else {
        const float shortfall = std::max(kJumpRiseLimit - Rigi->velocity().y, 0.0f);
        // The hold scales the force between 0.7 and 1. A rider with no rise and the shortest hold
        // gets (9000 + 900 * 10) * 0.7 = 12600; one rising at 10 or faster gets 9000 at full hold.
        TimeOllieBtn = isMissionBoost() ? 1 : std::clamp(TimeOllieBtn, kWeakestHold, 1.0f);
        Rigi->addForce(kUp * (kJumpForce + kJumpForcePerShortfall * shortfall) * TimeOllieBtn);
    }
    if (grind->grindType == SkaterGrind::GrindType::RAIL) {
        SoundPut("railto", 0.7f);
    } else {
        SoundPut("ollie", 0.1f);
    }
}

// Serves both the crouch boost and the jump force, so a change here alters both.
bool Skater::isMissionBoost() const {
    return DB::instance().gameMode == DB::GameMode::MISSIONPARK &&
           uiController->missionManager->CurrentPhase == MissionManager::PhaseMission::ONTIME && !skst->IsGrind();
}

int Skater::GetScoreOnAir() const {
    if (!TrickInfoOnAir) return 0;
    // Only the rider's own score is scaled by the repeat ratio; a peer's score arrives ready-made
    // through `receiveTrickInfo`.
    if (IsAi) return Tricks().GetScoreByLv(TrickInfoOnAir->ID, botLvOnAir);
    if (IsOtherPeer) return scorePeerOnAir;
    return roundToInt(static_cast<float>(Tricks().GetScore(TrickInfoOnAir->ID)) * repeRatioManualTrick);
}

}  // namespace velmora
