/*
 * Opens the visitor screen and the list of other parks, and leads back out of them. Going back
 * removes one layer per call, from the top down: the pop-up, then the visitor screen, then the
 * list. The return value tells the caller whether there was anything to close.
 */
#include "flow/progress_manager.h"
#include "flow/ui_controller.h"
#include "flow/ui_header.h"
#include "flow/ui_main_menu.h"
#include "online/screens/ui_other_park.h"
#include "online/screens/ui_pop_go_park.h"
#include "online/screens/ui_visitor.h"
#include "platform/rooms/room_client.h"
#include "rider/camera/camera_controller.h"
#include "state/db.h"

namespace velmora {

// The featured list puts parks with riders in them first, so its first loading waits for the room list.
void UIController::OpenOtherPark() {
    // With multiplayer refused there is no room list to wait for, and a list that is already
    // loaded needs no second wait.
    if (DB::instance().IsAllowMO == DB::kMultiplayerRefused || uiOtherPark->IsLoadedPickList()) return SetParkList();
    progressManager->ToLobbyOnOthreParks(true);
}

void UIController::SetParkList() {
    uiOtherPark->ShowOtherParks(true);
    cameraController->SetTabParkPosition();
}

bool UIController::IsOnOtherList() const {
    return uiOtherPark && uiOtherPark->IsActive();
}

void UIController::OpenVisitors() {
    uiHeader->ShowHeader(false);
    uiVisitor->SetInfo();
    uiVisitor->Show(true);
}

bool UIController::closeOnlineScreen() {
    if (uiPopGoPark->IsPop()) {
        uiPopGoPark->ToPopClose();
    } else if (uiVisitor->IsActive()) {
        uiVisitor->Show(false);
        uiMainMenu->ShowBtns(true);
        uiHeader->ShowHeader(true);
    } else if (uiOtherPark->IsActive()) {
        closeParkBrowser();
    } else {
        return false;
    }
    return true;
}

void UIController::closeParkBrowser() {
    const DB& db = DB::instance();
    auto& rooms = roomClient();
    uiOtherPark->ShowOtherParks(false);
    // Only a lobby connection is dropped here, and only from the own park; a joined room outlives
    // the closing of the list.
    if (db.IsAllowMO == DB::kMultiplayerAllowed && db.gameMode == DB::GameMode::MYPARK && rooms.inLobby())
        rooms.disconnect();
    toMain();
}

}  // namespace velmora
