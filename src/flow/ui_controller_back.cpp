/*
 * Decides what one press of the back key or button does. An open dialog comes first, then the main
 * menu, then the first open screen in a fixed order, and with nothing open the question whether to
 * quit. Each screen's method returns true once it has used up the press, which ends the search.
 * Closing the settings is also the step that stores them.
 */
#include "battle/ui_rank.h"
#include "flow/missions/mission_manager.h"
#include "flow/ui_class.h"
#include "flow/ui_controller.h"
#include "flow/ui_dialog.h"
#include "flow/ui_ex.h"
#include "flow/ui_header.h"
#include "flow/ui_main_menu.h"
#include "flow/ui_setting.h"
#include "park/editor/ui_edit_park.h"
#include "platform/physics/rigidbody.h"
#include "platform/storage/preferences.h"
#include "platform/text/texts.h"
#include "rider/camera/camera_controller.h"
#include "rider/skater.h"
#include "state/db.h"
#include "state/store/save_keys.h"

namespace velmora {
namespace {

// The switches for sound and bots are stored as the words "True" and "False", but the multiplayer
// choice as a number, so whatever loads them must expect both forms.
void StoreSettings() {
    const DB& db = DB::instance();
    const auto text = [](bool isOn) { return isOn ? "True" : "False"; };
    prefs().setString(save_key::kLanguage, db.Lang);
    prefs().setString(save_key::kSound, text(db.IsSound));
    prefs().setString(save_key::kBots, text(db.IsBot));
    prefs().setInt(save_key::kMultiplayer, db.IsAllowMO);
    prefs().flush();
}

}  // namespace

void UIController::back() {
    // A question whose dismissal leads somewhere is the whole step back.
    const bool leadsBack = dialog->IsDialogActive() && dialog->ActDismiss;
    // Must follow the reading of leadsBack, because closing the dialog ends IsDialogActive. A
    // dialog without a dismissal action is closed and the same press goes on below.
    if (dialog->IsDialogActive()) dialog->RemoveDialogWithoutLoad();
    if (leadsBack) return;
    // In a battle, or while the face picture is taken, a press does no more than close a dialog.
    if (InBattle() || onCapture) return;
    if (uiMainMenu->IsActive()) return leaveMainMenu();
    if (!closeOpenScreen()) askToQuit();
}

void UIController::leaveMainMenu() {
    const bool betweenMissions = DB::instance().gameMode == DB::GameMode::MISSIONPARK &&
                                 missionManager->CurrentPhase != MissionManager::PhaseMission::FREE;
    // Normally the menu leads back to riding; in a mission park outside the FREE phase it offers
    // the way home instead.
    if (!betweenMissions) return OpenSkate();
    dialog->ask(tr("flow.returnToMyPark"), [this] {
        ShowInterstitial(kSpanAtParkChange);
        goHome();
    });
}

// Each of these takes one step back when its screen is open, and says whether it was.
bool UIController::closeOpenScreen() {
    // Evaluation stops at the first method that returns true, so this order is the priority and
    // one press closes one screen. uiRank can be unset, hence its extra test.
    return closePanel(*uiClass) || (uiRank && closePanel(*uiRank)) || closePanel(*uiEx) || backInSettings() ||
           backInOutfitEditor() || closeOnlineScreen() || backInTrickSetup() || closeMissions() || backInParkEditor();
}

bool UIController::closePanel(const Component& panel) {
    if (!panel.object().activeSelf()) return false;
    panel.object().setActive(false);
    uiMainMenu->ShowBtns(true);
    uiHeader->ShowHeader(true);
    return true;
}

bool UIController::backInSettings() {
    // When this step is used up inside the settings, the panel stays open and nothing is stored
    // yet.
    if (uiSetting->IsPolicyBack()) return true;
    if (!closePanel(*uiSetting)) return false;
    StoreSettings();
    switchBots();
    return true;
}

bool UIController::backInParkEditor() {
    // The camera's DESIGN mode is what tells that the park editor is open.
    if (cameraController->mode != CameraController::ModeCamera::DESIGN) return false;
    uiEditPark->BackAction();
    return true;
}

void UIController::askToQuit() {
    dialog->ask(tr("flow.quit"), [] { app().quit(); });
    skater->Rigi->setVelocity({});
}

}  // namespace velmora
