/*
 * Takes a mission from the countdown through the run to the verdict. `update` measures the time
 * since `startSec` and lets it drive the phases COUNT, ONTIME, FINISH and RECORD, after which the
 * buttons lead on. `enter` sets the phase and restarts its clock together, so each timed phase
 * counts from zero.
 */
#include "flow/missions/mission_manager.h"

#include "flow/ui_controller.h"
#include "flow/ui_skate.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/control.h"
#include "platform/ui/label.h"
#include "rider/game_sound.h"
#include "rider/skater.h"
#include "rider/skater_score.h"
#include "rider/skater_state.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr float kCountSeconds = 3;
/// The rider already rides, and scores, while "START" shows.
constexpr float kStartSeconds = 1;
constexpr float kWarningSeconds = 3;
constexpr float kFinishSeconds = 2;
constexpr Color kWarningColor{1, 0, 0, 1};

// Rounds up, so that 2.1 seconds show as "3" and "0" is not reached while time remains.
std::string WholeSeconds(float seconds) {
    return std::to_string(static_cast<int>(std::ceil(seconds)));
}

}  // namespace

void MissionManager::start() {
    RectOf(*goTimer).anchoredPosition.x += DB::instance().WideMargin;
    btnNext->onClick = [this] { showEx(); };
    btnAchieve->onClick = [this] { award(); };
    btnEnd->onClick = [this] { end(); };
    btnToYes->onClick = [this] { acceptGacha(); };
    btnToNo->onClick = [this] { endAndShowMissions(false); };
}

void MissionManager::update() {
    const auto elapsedSec = static_cast<float>(app().time().now - startSec);
    if (CurrentPhase == PhaseMission::COUNT) {
        countDown(elapsedSec);
    } else if (CurrentPhase == PhaseMission::ONTIME) {
        runClock(static_cast<float>(info.TimeRemit) - elapsedSec);
    } else if (CurrentPhase == PhaseMission::FINISH && elapsedSec > kFinishSeconds) {
        showVerdict();
    }
}

void MissionManager::StartMission(const MissionInfo& mission) {
    info = mission;
    // The best score from before this run. It is kept even when a better one is saved, because the
    // award needs it to recognise a first clear.
    preRecord = DB::instance().dbMis.Records.at(info.ID);
    enter(PhaseMission::COUNT);
    txCountDown->style.color = kBlack;
    txCountDown->object().setActive(true);
    // Writes the first number at once, so that the label does not show its last text until the
    // next update.
    countDown(0);

    uiController->ShowSkateUI(false);
    uiController->ReWaitBanner();
    uiController->skater->skeui->EndSurf();
    uiController->skater->IsFakie = false;
}

void MissionManager::EndMission() {
    // Moves the start back by the whole time limit. In a 60-second run the clock then reads 60
    // seconds gone, and the next update falls below zero and finishes in the ordinary way.
    startSec = app().time().now - info.TimeRemit;
}

void MissionManager::enter(PhaseMission phase) {
    CurrentPhase = phase;
    startSec = app().time().now;
}

// Under 3 seconds it shows the number, from 3 to 4 it shows "START", and from 4 on the run's own
// clock takes over.
void MissionManager::countDown(float elapsedSec) {
    if (elapsedSec < kCountSeconds) return txCountDown->setText(WholeSeconds(kCountSeconds - elapsedSec));
    // The timer's visibility tells whether the rider has been released, so this happens once a
    // mission. It relies on `finish` hiding the timer again.
    if (!goTimer->activeSelf()) releaseRider();
    if (elapsedSec < kCountSeconds + kStartSeconds) return;
    // The same label later shows the last seconds in the warning colour; `StartMission` turns it
    // black again.
    txCountDown->style.color = kWarningColor;
    txCountDown->object().setActive(false);
    enter(PhaseMission::ONTIME);
}

void MissionManager::releaseRider() {
    txCountDown->setText("START");
    txLastSec->setText(std::to_string(info.TimeRemit));
    showRunControls(true);
    uiController->skater->score->StartRecord();
}

// With 2.4 seconds left both labels read "3" and the large one is visible; at exactly 3 it is
// still hidden.
void MissionManager::runClock(float lastSec) {
    if (lastSec < 0) return finish();
    txLastSec->setText(WholeSeconds(lastSec));
    txCountDown->setText(txLastSec->text());
    txCountDown->object().setActive(lastSec < kWarningSeconds);
}

void MissionManager::finish() {
    txCountDown->object().setActive(false);
    enter(PhaseMission::FINISH);
    goFinish->setActive(true);
    goTxFinish->setActive(true);
    goVerdict->setActive(false);
    showRunControls(false);
}

// During the run there is no way back to the start, and none into the menu.
void MissionManager::showRunControls(bool isRunning) {
    goTimer->setActive(isRunning);
    uiController->ShowSkateUI(isRunning);
    uiController->skater->skeui->ShowOtherBtns(!isRunning);
    uiController->BtnMenu->object().setActive(!isRunning);
}

void MissionManager::showVerdict() {
    // Set without `enter`, as RECORD has no time limit. Leaving FINISH also keeps `update` from
    // coming here again.
    CurrentPhase = PhaseMission::RECORD;
    Skater& rider = *uiController->skater;
    rider.skst->ToState(SkaterState::State::IDLE);
    rider.sound->stop(false);
    rider.Rigi->setVelocity({});

    // Closes the recording that `releaseRider` opened, so tricks done during "START" count too.
    record = rider.score->FinishRecord();
    if (record > preRecord) DB::instance().dbMis.SaveRecord(info.ID, record);

    txRecord->setText(std::to_string(record));
    txMisScore->setText("/ " + std::to_string(info.MissionScore));
    // Reaching the target exactly is a success, as it is in `IsMissionCleared`.
    goTxSuccess->setActive(record >= info.MissionScore);
    goTxFailed->setActive(record < info.MissionScore);
    goTxFinish->setActive(false);
    goVerdict->setActive(true);
}

}  // namespace velmora
