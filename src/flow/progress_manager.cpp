/*
 * Brings a scene to life: it makes sure that there is a user, then sets up the park and its
 * riders. With a stored user this happens at once; otherwise it waits for the login to succeed,
 * and a failed login leaves only a dialog.
 */
#include "flow/progress_manager.h"

#include "flow/ui_controller.h"
#include "flow/ui_dialog.h"
#include "park/park_editor.h"
#include "platform/storage/preferences.h"
#include "platform/text/texts.h"
#include "state/connect.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr Vec3 kFirstEntry{120, 0, 0};

}  // namespace

void ProgressManager::start() {
    app().log().setEnabled(false);
    if (DELETEDATA) {
        prefs().removeAll();
        LogInfo("DELETE DATE");
        return;
    }

    DB& db = DB::instance();
    // Set before the check for a user, because `logIn` already needs the connection.
    db.connect = connect = app().scene().find("Connector")->require<Connect>();
    app().log().addReceiver(*this, std::bind_front(&ProgressManager::HandleErrorLog, this));
    if (db.UserID.empty()) return logIn();
    if (db.gameMode == DB::GameMode::MYPARK) {
        db.dbJib.ResetDeployNum();
        db.ResetUpdateParkListTime();
    }
    gameAwake();
}

void ProgressManager::logIn() {
    uiController->dialog->PutDialogLoading();
    // Both outcomes are given their handlers before the routine starts, so neither can be missed.
    connect->ActionSuccessLogin = [this] {
        uiController->dialog->RemoveDialog();
        gameAwake();
    };
    connect->ActionFailedLogin = [this] { uiController->dialog->PutDialogOk(tr("flow.loginFailed")); };
    connect->startRoutine(connect->AutoLogin());
}

void ProgressManager::gameAwake() {
    DB& db = DB::instance();
    const bool isBattle = InBattle();
    db.ParkID = isBattle ? kBattleParkId : kOwnParkId;
    parkEditor->Init();
    // The list is emptied before this scene's riders are made.
    db.Skaters.clear();
    isBattle ? AwakeBattle() : AwakeSolo();
}

void ProgressManager::AwakeSolo() {
    CreateSkater(kFirstEntry, true);
    goCanvasSkate->setActive(true);
    goCanvasJoy->setActive(true);
    DB& db = DB::instance();
    if (db.IsBot) PutParkBots();
    // Reads and clears the flag in one step, so the message appears once.
    if (std::exchange(db.IsForceLeft, false)) uiController->dialog->PutDialogOk(tr("flow.forceLeft"));
}

}  // namespace velmora
