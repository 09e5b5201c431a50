/*
 * Advances a rider by one physics step. `fixedUpdate()` sorts the riders first: one simulated by
 * another client is left alone, a bot is stepped by `skai`, and a player resting in the menu is
 * only settled on its ground. Bots and active players then run down their timers, may sink, and
 * move by grinding, running or riding. These stages share the rigidbody's velocity and
 * `skst->state`, so each one sees what the one before it left.
 */
#include "battle/bots/skater_ai.h"
#include "flow/missions/mission_manager.h"
#include "flow/ui_controller.h"
#include "flow/ui_dialog.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "rider/camera/camera_controller.h"
#include "rider/game_sound.h"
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

// The counter goes from 0 through 50 and back to 0, so a check falls on every 51st counted step.
constexpr int kStepsBetweenChecks = 50;
constexpr float kGachaStageReach = 400;
constexpr float kOllieChargeRate = 2;

constexpr int kFirstWaterMission = 10;
constexpr int kLastWaterMission = 14;
constexpr float kWaterLevel = -1;
constexpr float kSunkLevel = -3;
constexpr float kSecondsUnderWater = 3;
/// Longer than any stay in the water; the return to the entry ends it.
constexpr float kCameraHoldInWater = 100;

}  // namespace

float Skater::speed() const {
    return length(Rigi->velocity());
}

Vec3 Skater::GetHorizVelocity() const {
    return horizontal(Rigi->velocity());
}

void Skater::fixedUpdate() {
    if (IsOtherPeer) return;
    if (IsAi) {
        skai->ToFixedUpdate();
    } else if (isRestingInMenu()) {
        settleInMenu();
        return;
    } else {
        runPlayerDuties();
    }
    countDownTimers();
    if (isInWaterPark() && Tra->position().y < kWaterLevel) sink();
    if (!IsAi) followSpeed();
    stopTumbling();
    if (skst->state != FALLOVER) move();
    // The state is read afresh, because a rider that falls over during `move()` must not go on to
    // meet obstacles.
    if (skst->state != FALLOVER) meetObstacles();
}

void Skater::stopTumbling() {
    if (length(Rigi->angularVelocity()) <= 1) return;
    if (!IsAi) LogInfo("REMOVE ANGULAR VELOCITY");
    Rigi->setAngularVelocity({});
}

void Skater::move() {
    leaveFinishedClip();
    // Grinding is asked first and so wins over `OnRun` when both hold.
    if (grind->isGrinding()) {
        IsPutBack = false;
        grind->OnGrind();
        if (!IsAi) sound->switchGrind(speed());
    } else if (skrun->OnRun) {
        skrun->RunUpdate();
    } else {
        ride();
    }
}

bool Skater::ridesFreely() const {
    // Also false without a `uiController`, which is what lets `isRestingInMenu()` dereference it
    // unchecked.
    return uiController && !InBattle() && !score->OnRecordMission;
}

bool Skater::isRestingInMenu() const {
    return ridesFreely() && uiController->IsMenuToSkater();
}

// Some missions start on a slope, on which the rider must still stand properly.
void Skater::settleInMenu() {
    if (DB::instance().gameMode != DB::GameMode::MISSIONPARK) return;
    if (const auto ground = castRay(CenterOfBalance->position(), kDown, kGroundRayLength)) {
        toHorizontalGround(ground->normal);
    }
    removeSideSlip();
}

void Skater::runPlayerDuties() {
    const bool inGacha = cameraController->mode == CameraController::ModeCamera::GACHA;
    const bool earnsEx = ridesFreely() && !inGacha;
    if (earnsEx || score->OnRecordMission) {
        cntCheckSpan = cntCheckSpan < kStepsBetweenChecks ? cntCheckSpan + 1 : 0;
        if (earnsEx && cntCheckSpan == 0) checkRidingTime();
    }
    if (inGacha) wrapAroundGachaStage();
    // Repeated in each step while the dialog is open, so forces gathered in between cannot carry
    // the rider off.
    if (InBattle() && uiController && uiController->dialog->IsDialogActive()) Rigi->setVelocity({});
}

void Skater::wrapAroundGachaStage() {
    const auto wrap = [](float coordinate) {
        return std::abs(coordinate) > kGachaStageReach ? -coordinate : coordinate;
    };
    // Mirroring keeps the overshoot: x = 400.1 becomes -400.1, and the unchanged velocity then
    // carries the rider inwards. Height is kept.
    const Vec3 position = Tra->position();
    Tra->setPosition({wrap(position.x), position.y, wrap(position.z)});
}

void Skater::countDownTimers() {
    // Grows only once something has set it above 0; at 2 per second it reaches 1 within half a
    // second and stops.
    if (TimeOllieBtn > 0 && TimeOllieBtn < 1) TimeOllieBtn += kOllieChargeRate * kStep;
    CountDown(timeBufPush, kStep);
    // Entering a warp gate sets this to 4 and each exit takes 2; the countdown frees a rider whose
    // exits did not use it up.
    CountDown(TimeBufWarp, kStep);
    CountDown(timeManualStart, kStep);
}

bool Skater::isInWaterPark() {
    const DB& db = DB::instance();
    return db.gameMode == DB::GameMode::MISSIONPARK && db.CurrentMissionId >= kFirstWaterMission &&
           db.CurrentMissionId <= kLastWaterMission;
}

void Skater::sink() {
    if (cameraController->WaitSkateUpdate < 1) cameraController->WaitSkateUpdate = kCameraHoldInWater;
    if (!flgSplashed && effectSplash) splash();
    if (Tra->position().y >= kSunkLevel) return;

    MissionManager& mission = *uiController->missionManager;
    if (!mission.IsWait()) {
        mission.EndMission();
        return;
    }
    Rigi->setVelocity({});
    // `sink()` runs in each step under water, so without this test every step would ask for
    // another return.
    if (!isInvoking("ToEntry")) invoke("ToEntry", kSecondsUnderWater, [this] { ToEntry(); });
}

void Skater::splash() {
    flgSplashed = true;
    effectSplash->transform().setPosition(withY(Tra->position(), kWaterLevel));
    effectSplash->play();
    SoundPut("splash", 0.2f);
    releaseJumpInputs();
    dropScore();
}

void Skater::followSpeed() {
    // `timeManualStart` is a grace period: a manual just begun is not ended for being slow.
    if (speed() < 1 && timeManualStart <= 0) endManual();
    if (skst->isIn(GRIND, OLLIE, AIR)) {
        sound->SwitchRide(false, 1);
    } else {
        sound->SwitchRide(true, speed());
    }
}

}  // namespace velmora
