/*
 * Shows one mission's details and starts it, or opens its park for free riding. `Show` remembers
 * the id, which the buttons then act on. Both ways go through `changePark`, but only a mission
 * goes on to start the countdown.
 */
#include "flow/missions/ui_pop_mission_park.h"

#include "flow/missions/mission_manager.h"
#include "flow/missions/ui_mission_park.h"
#include "flow/ui_controller.h"
#include "platform/ui/control.h"
#include "platform/ui/label.h"
#include "state/db.h"

namespace velmora {
namespace {

using Phase = MissionManager::PhaseMission;

/// The last two missions of each set of five.
bool OffersFreeRide(int id) {
    // The ids count from 0, so these are 3, 4, 8, 9, 13 and 14: 13 % 5 is 3, while 12 % 5 is 2.
    return id % 5 >= 3;
}

}  // namespace

void UIPopMissionPark::awake() {
    btnGoMis->onClick = btnDblMis->onClick = [this] { toMission(); };
    btnDblFree->onClick = [this] { toFree(); };
}

void UIPopMissionPark::Show(int idm) {
    idTemp = idm;
    const DBMission& missions = DB::instance().dbMis;
    const MissionInfo& info = *missions.GetMissionInfo(idm);
    imgThm->texture = app().resources().load<Texture>("Texture/mission/mis_" + std::to_string(idm));
    txStage->setText(info.StrStage);
    txMisScore->setText(std::to_string(info.MissionScore));
    txTime->setText(std::to_string(info.TimeRemit));
    txReward->setText(std::to_string(info.Reward));
    txRecord->setText(std::to_string(missions.Records.at(idm)));
    goCrown->setActive(IsMissionCleared(idm));

    const bool isOpen = IsMissionOpen(idm);
    // Exactly one of the three is shown: the notice for a locked mission, the single button for an
    // open one such as 2, or the pair for an open one such as 3.
    goNoPark->setActive(!isOpen);
    btnGoMis->object().setActive(isOpen && !OffersFreeRide(idm));
    goDoubleBtn->setActive(isOpen && OffersFreeRide(idm));
    goPop->setActive(true);
}

bool UIPopMissionPark::IsPop() const {
    return goPop->activeSelf();
}

void UIPopMissionPark::Close() {
    goPop->setActive(false);
}

void UIPopMissionPark::toMission() {
    DB::instance().dbTrick.ResetTrickQuere();
    uiController->missionManager->CurrentPhase = Phase::NONE;
    changePark();
    // Comes after `changePark`, since the mission's park must stand before the countdown begins.
    uiController->missionManager->StartMission(*DB::instance().dbMis.GetMissionInfo(idTemp));
}

void UIPopMissionPark::toFree() {
    const DB& db = DB::instance();
    // The id alone does not tell: it survives a battle or a visit.
    if (db.gameMode == DB::GameMode::MISSIONPARK && db.CurrentMissionId == idTemp) {
        // This park is already standing, so the rider goes straight back to it without a rebuild.
        Close();
        return uiController->OpenSkate();
    }
    // FREE counts as waiting in `IsWait`, and the mission clock ignores it.
    uiController->missionManager->CurrentPhase = Phase::FREE;
    changePark();
}

void UIPopMissionPark::changePark() {
    Close();
    DB& db = DB::instance();
    // All missions share one park id, so the choice of mission and its layout are stored before
    // the park is changed.
    db.CurrentMissionId = idTemp;
    db.dbJib.JsonParkMission = DBMission::GetJsonMission(idTemp);
    uiController->GoOtherPark(kMissionParkId, false);
}

}  // namespace velmora
