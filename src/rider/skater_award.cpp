/*
 * Turns time spent riding into awards. checkRidingTime() counts checks about 9 s apart, and every
 * tenth calls awardEx(), which passes the ride's score to the database and saves the gain. The
 * ride's totals are cleared once the save has succeeded or failed.
 */
#include "flow/ui_controller.h"
#include "flow/ui_ex.h"
#include "flow/ui_main_menu.h"
#include "flow/ui_skate.h"
#include "rider/skater.h"
#include "rider/skater_score.h"
#include "state/connect.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr std::chrono::seconds kCheckPeriod{9};
constexpr int kChecksPerAward = 10;

/// Looks at the seconds alone, so a clock that was set back holds the awards up for under a minute.
bool HasPeriodPassed(DateTime since, DateTime now) {
    // With `since` at 100 s and `now` set back to 40 s, 69 s remain, and 69 % 60 leaves a wait of
    // 9 s.
    return std::chrono::duration_cast<std::chrono::seconds>(since + kCheckPeriod - now).count() % 60 <= 0;
}

}  // namespace

void Skater::checkRidingTime() {
    const DateTime now = DeviceTime();
    if (staTime && !HasPeriodPassed(*staTime, now)) return;
    staTime = now;
    if (++cntCheckOnePark < kChecksPerAward) return;
    cntCheckOnePark = 0;
    awardEx();
}

void Skater::awardEx() {
    DB& db = DB::instance();
    if (db.UserID.empty()) {
        app().quit();
        return;
    }
    const int gain = db.AddEx(score->Points, score->SumExScore);
    // Too small a gain leaves the ride's totals uncleared for the next award.
    if (gain < 1) return;
    const auto saved = [this, gain] {
        uiController->uiMainMenu->SetExOnBtn();
        uiController->uiEx->SetExNum(false);
        skeui->PutAddEx(gain, score->Points, roundToInt(score->SumExScore));
        score->clearRide();
        if (DB::instance().gameMode == DB::GameMode::OTHERPARK) DB::instance().connect->Visit(gain);
    };
    const auto failed = [this] {
        skeui->PutAddEx(0, -1, -1);
        score->clearRide();
    };
    db.connect->SaveEx(whileAlive(saved), whileAlive(failed));
}

}  // namespace velmora
