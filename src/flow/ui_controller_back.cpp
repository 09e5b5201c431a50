#include "flow/missions/mission_manager.h"
#include "flow/ui_controller.h"
#include "flow/ui_dialog.h"
#include "flow/ui_main_menu.h"
#include "park/editor/ui_edit_park.h"
#include "platform/physics/rigidbody.h"
#include "platform/text/texts.h"
#include "rider/camera/camera_controller.h"
#include "rider/skater.h"
#include "state/db.h"

namespace velmora {

void UIController::back() {
    // A question whose dismissal leads somewhere is the whole step back.
    const bool leadsBack = dialog->IsDialogActive() && dialog->ActDismiss;
    if (dialog->IsDialogActive()) dialog->RemoveDialogWithoutLoad();
    if (leadsBack) return;
    if (DB::instance().gameMode == DB::GameMode::BATTLE || onCapture) return;
    if (uiMainMenu->IsActive()) return leaveMainMenu();
    if (!closeOpenScreen()) askToQuit();
}

void UIController::leaveMainMenu() {
    const bool betweenMissions = DB::instance().gameMode == DB::GameMode::MISSIONPARK &&
                                 missionManager->CurrentPhase != MissionManager::PhaseMission::FREE;
    if (!betweenMissions) return OpenSkate();
    dialog->ask(tr("flow.returnToMyPark"), [this] { goHome(); });
}

// Each of these takes one step back when its screen is open, and says whether it was.
bool UIController::closeOpenScreen() {
    return backInOutfitEditor() || closeOnlineScreen() || backInTrickSetup() || closeMissions() || backInParkEditor();
}

bool UIController::backInParkEditor() {
    if (cameraController->mode != CameraController::ModeCamera::DESIGN) return false;
    uiEditPark->BackAction();
    return true;
}

void UIController::askToQuit() {
    dialog->ask(tr("flow.quit"), [] { app().quit(); });
    skater->Rigi->setVelocity({});
}

}  // namespace velmora
