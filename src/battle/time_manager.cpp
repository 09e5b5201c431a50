/*
 * Drives the battle's timing from one phase that update reads each frame: Stopped runs the
 * join-wait, and the other phases run the race clock. The clock is worked out anew from startSec
 * each time, so slow frames add no drift.
 */
#include "battle/time_manager.h"

#include <cmath>

#include "platform/text/texts.h"
#include "platform/ui/label.h"
#include "state/action.h"

namespace velmora {
namespace {

constexpr double kMaxTime = 63.4;
constexpr int kRaceSeconds = 60;
constexpr int kSecondsAfterFinish = 3;
constexpr float kShortestWait = 1;

/// The red 3, 2, 1 runs a little faster than the seconds.
constexpr double kCountDownBeat = 0.9;
constexpr int kCountDownFrom = 3;
constexpr Color kRed = Color::hex(0xff3b3b);

}  // namespace

void TimeManager::battleParkIn() {
    battleInTime = app().time().now;
}

void TimeManager::StartTimer() {
    txCountDown->setText("3");
    txCountDown->object().setActive(true);
    startSec = app().time().now;
    // Ends the join-wait, which would otherwise go on once the race has stopped.
    battleInTime.reset();
    phase_ = Phase::LeadIn;
}

bool TimeManager::IsOnBattle() const {
    // The panel's own active flag is the state here, so hiding the panel anywhere else would also
    // end the battle for callers.
    return goTimer->activeSelf();
}

void TimeManager::SetWideReso(float margin) {
    RectOf(*goTimer).anchoredPosition.x += margin;
}

void TimeManager::update() {
    phase_ == Phase::Stopped ? runJoinWait() : runClock();
}

void TimeManager::runJoinWait() {
    if (!battleInTime || app().time().now - *battleInTime <= maxOneWait) return;
    // Cleared before the action runs, so that the action can start a new wait by calling
    // battleParkIn.
    battleInTime.reset();
    maxOneWait = app().random().real(kShortestWait, kLongestJoinWait);
    RunIfSet(ActBattleWait);
}

void TimeManager::runClock() {
    const double secondsLeft = kMaxTime - (app().time().now - startSec);
    const auto lastSec = static_cast<int>(std::ceil(secondsLeft));
    txLastSec->setText(std::to_string(std::max(lastSec, 0)));

    if (lastSec > kRaceSeconds) txCountDown->setText(std::to_string(lastSec - kRaceSeconds));
    // These tests are in phase order and not exclusive: a frame that jumps from the lead-in to 4 s
    // past the finish runs go, finish and stop in one call.
    if (phase_ == Phase::LeadIn && lastSec <= kRaceSeconds) go();
    if (phase_ == Phase::Go && lastSec < kRaceSeconds) {
        phase_ = Phase::Race;
        hideBigText();
    }
    if (phase_ == Phase::Race) lastSec > 0 ? countDownToFinish(secondsLeft) : finish();
    // Rounding up makes -2.5 a -2, so the end waits for three full seconds.
    if (phase_ == Phase::Finish && lastSec <= -kSecondsAfterFinish) stop();
}

void TimeManager::go() {
    phase_ = Phase::Go;
    txCountDown->setText(tr("battle.go"));
    goTimer->setActive(true);
    RunIfSet(ActBattleGo);
}

void TimeManager::countDownToFinish(double secondsLeft) {
    // Starts below 2.7 s: 2.5 s left shows 3, 1.8 shows 2 and 0.5 shows 1.
    if (secondsLeft >= kCountDownFrom * kCountDownBeat) return;
    txCountDown->style.color = kRed;
    txCountDown->setText(std::to_string(static_cast<int>(std::ceil(secondsLeft / kCountDownBeat))));
    txCountDown->object().setActive(true);
}

void TimeManager::finish() {
    phase_ = Phase::Finish;
    // The countdown has turned the text red, and the next lead-in uses the same label.
    txCountDown->style.color = kWhite;
    txCountDown->setText(tr("battle.finish"));
    txCountDown->object().setActive(true);
    RunIfSet(ActOnFinish);
}

void TimeManager::stop() {
    // Set before ActEndFinish runs, so a timer that the action starts is not stopped again.
    phase_ = Phase::Stopped;
    hideBigText();
    goTimer->setActive(false);
    RunIfSet(ActEndFinish);
}

void TimeManager::hideBigText() {
    txCountDown->setText("");
    txCountDown->object().setActive(false);
}

}  // namespace velmora
