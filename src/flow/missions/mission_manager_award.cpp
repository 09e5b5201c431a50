/*
 * Handles what follows the verdict: it shows the EX earned, pays it when asked, and leads back to
 * the mission list, sometimes by way of an offer of the gacha. The phase decides which button is
 * visible, so it has to be set before `showTricks` runs.
 */
#include "flow/missions/mission_manager.h"
#include "flow/tricks/ui_trick_row.h"
#include "flow/ui_controller.h"
#include "flow/ui_ex.h"
#include "flow/ui_main_menu.h"
#include "platform/ui/control.h"
#include "platform/ui/label.h"
#include "rider/camera/camera_controller.h"
#include "rider/skater.h"
#include "state/db.h"

namespace velmora {
namespace {

/// The missions at which the starting tricks begin to fall short.
constexpr int kFirstHardMission = 6;
// Inclusive, so missions 6, 7 and 8 count as hard.
constexpr int kLastHardMission = 8;
/// Seconds since the last interstitial before a mission's end may show one.
constexpr float kSpanAfterMission = 120;

}  // namespace

// With a base of 100, a reward of 500 and a target of 1000, a record of 900 pays 50. A record of
// 1200 pays 600 if the earlier best was 800, but 100 if it was already 1000. It depends only on
// values that stay fixed after the verdict, so the sum shown is the sum paid.
int MissionManager::earnedEx() const {
    if (record < info.MissionScore) return info.BaseAchieveEx / 2;
    const bool isFirstClear = preRecord < info.MissionScore;
    return info.BaseAchieveEx + (isFirstClear ? info.Reward : 0);
}

void MissionManager::showEx() {
    CurrentPhase = PhaseMission::ACHIEVE;
    goFinish->setActive(false);
    goExTrick->setActive(true);
    txAchieve->setText(std::to_string(earnedEx()) + " EX");
    showTricks();
}

void MissionManager::showTricks() {
    const DB& db = DB::instance();
    txHaveEx->setText(std::to_string(db.CurrentEx));
    // Each bar shows the trick at its own place in the queue, which must hold at least as many
    // tricks as there are bars.
    for (std::size_t slot = 0; slot < tableTricks.size(); ++slot) {
        const TrickInfo& trick = *db.dbTrick.queueTrickA.at(slot);
        tableTricks[slot]->SetInfo(trick, db.dbTrick.GetLv(trick.ID, false), false);
    }
    btnAchieve->object().setActive(CurrentPhase == PhaseMission::ACHIEVE);
    btnEnd->object().setActive(CurrentPhase == PhaseMission::END);
}

void MissionManager::award() {
    // Moving on to END hides the award button in `showTricks`, so that the EX is not paid twice.
    CurrentPhase = PhaseMission::END;
    DB::instance().AddExNum(earnedEx());
    DB::instance().dbTrick.AddExp(earnedEx());
    uiController->uiMainMenu->SetExOnBtn();
    uiController->uiEx->SetExNum(false);
    // Comes last, to show the total and the levels after the payment.
    showTricks();
}

void MissionManager::end() {
    if (!shouldOfferGacha()) return endAndShowMissions(false);
    goToTrick->setActive(true);
    uiController->skater->ToEntry();
    // `shouldOfferGacha` checks this flag, so the offer is not repeated while it stays set.
    DB::instance().IsInducedMission = true;
}

bool MissionManager::shouldOfferGacha() const {
    const DB& db = DB::instance();
    const bool isHard = db.CurrentMissionId >= kFirstHardMission && db.CurrentMissionId <= kLastHardMission;
    // Only a failed hard mission leads to the offer, and only while there is still an unknown
    // trick.
    return record < info.MissionScore && isHard && db.dbTrick.IsUnknowTrick() && !db.IsInducedMission;
}

void MissionManager::acceptGacha() {
    // The usual ending comes first, without an advertisement; it opens the list, which the next
    // call closes again on the way to the tricks.
    endAndShowMissions(true);
    uiController->OpenMission(false);
    uiController->uiMainMenu->ShowBtns(false);
    uiController->OpenEditTrick(true);
    uiController->ShowGacha();
}

void MissionManager::endAndShowMissions(bool isNoAd) {
    goToTrick->setActive(false);
    goExTrick->setActive(false);
    // From here on `IsWait` is true again.
    CurrentPhase = PhaseMission::NONE;
    uiController->skater->ToMenu();
    // A rider that is still grinding or down refuses, and the list would have no way out.
    if (!uiController->uiMainMenu->IsActive()) uiController->OpenMenu();
    uiController->uiMainMenu->ToGoMission();
    uiController->cameraController->WaitSkateUpdate = 0;
    // With no earlier score above zero the player is spared the advertisement.
    const bool isFirstTry = preRecord == 0;
    if (!isFirstTry && !isNoAd) uiController->ShowInterstitial(kSpanAfterMission);
}

}  // namespace velmora
