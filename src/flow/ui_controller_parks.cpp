/*
 * Moves the rider between the own park, the mission park and other players' parks, and brings the
 * room connection and the bots in line with the destination. GoOtherPark() is the common route;
 * goHome() ends a visit or a mission first and then takes it. Leaving a multiplayer room replaces
 * the rider with a new one.
 */
#include "flow/missions/mission_manager.h"
#include "flow/progress_manager.h"
#include "flow/ui_controller.h"
#include "flow/ui_dialog.h"
#include "flow/ui_main_menu.h"
#include "flow/ui_skate.h"
#include "online/screens/ui_other_park.h"
#include "online/word_filter.h"
#include "park/park_editor.h"
#include "platform/rooms/room_client.h"
#include "platform/scene/game_object.h"
#include "platform/text/texts.h"
#include "rider/skater.h"
#include "state/connect.h"
#include "state/db.h"

namespace velmora {
namespace {

using Mode = DB::GameMode;

// An id that is neither the other-park nor the mission one counts as the own park.
Mode ModeOf(int parkId) {
    if (parkId == kOtherParkId) return Mode::OTHERPARK;
    return parkId == kMissionParkId ? Mode::MISSIONPARK : Mode::MYPARK;
}

}  // namespace

void UIController::GoOtherPark(int parkId, bool isMyMul) {
    DB& db = DB::instance();
    db.RemoveBots();
    db.ParkID = parkId;
    uiMainMenu->SwitchMainBtns(parkId);
    // Everything below depends on the new mode: switchRoom() reads it from DB, and so does the
    // choice about bots at the end.
    db.gameMode = ModeOf(parkId);
    parkEditor->ChangePark();
    skater->ChangePark();
    OpenSkate();
    uiOtherPark->ShowOtherParks(false);
    skater->ToEntry();
    switchRoom(isMyMul);
    ReWaitBanner();

    // Bots fill in when nobody else can join: on a visit if multiplayer is refused, elsewhere if
    // the park was not opened for multiplayer.
    const bool ridesAlone = db.gameMode == Mode::OTHERPARK ? db.IsAllowMO == DB::kMultiplayerRefused : !isMyMul;
    if (db.IsBot && ridesAlone) progressManager->PutParkBots();
}

void UIController::goHome() {
    DB& db = DB::instance();
    if (db.gameMode == Mode::OTHERPARK) {
        // The visit is saved while DB still describes it, before the owner's name and the mode are
        // set back.
        connect->SaveVisit();
        db.CurrentParkOwnerName = db.UserID;
    } else if (db.gameMode == Mode::MISSIONPARK) {
        db.CurrentMissionId = -1;
        missionManager->CurrentPhase = MissionManager::PhaseMission::NONE;
    }
    GoOtherPark(kOwnParkId, false);
}

void UIController::switchRoom(bool isMyMul) {
    const DB& db = DB::instance();
    const bool isVisit = db.gameMode == Mode::OTHERPARK;
    if (db.IsAllowMO == DB::kMultiplayerAllowed && (isVisit || isMyMul)) {
        if (isVisit) wordFilter->CntUseNumber = skater->skeui->CntWriteProhibit = 0;
        progressManager->ToLobbyOnOthreParks(false);
    } else if (!isVisit) {
        // The lobby is left too: losing that connection later would replace the rider in a mission or in the editor.
        roomClient().inRoom() ? DisconnectMultiplay() : roomClient().disconnect();
    }
}

void UIController::DisconnectMultiplay() {
    // Read before the room is left, so that the new rider appears where the old one stood.
    const Vec3 place = skater ? skater->transform().position() : Vec3{};
    progressManager->LeftRoomService();
    progressManager->CreateSkater(place, false);
}

// Outside a room the action runs at once. Inside one it waits for Yes, and No leaves both room and
// rider as they are.
void UIController::outsideRoom(const Action& action) {
    if (!roomClient().inRoom()) return action();
    dialog->ask(tr("flow.leaveMultiplayer"), [this, action] {
        DisconnectMultiplay();
        action();
    });
}

void UIController::switchBots() {
    DB::instance().IsBot ? progressManager->PutParkBots() : DB::instance().RemoveBots();
}

}  // namespace velmora
