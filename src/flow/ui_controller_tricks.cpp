/*
 * Runs the trick setup screen and the trick draw. A draw goes from StartGacha(), which checks the
 * balance and asks, through the cloud request to enterGachaStage(), which hides the park and puts
 * the rider on a stage. EndGacha() undoes this and reopens the setup; PosBackSkater carries the
 * rider's place from one to the other.
 */
#include "flow/tricks/ui_edit_trick.h"
#include "flow/tricks/ui_gacha.h"
#include "flow/ui_controller.h"
#include "flow/ui_dialog.h"
#include "flow/ui_main_menu.h"
#include "park/park_editor.h"
#include "platform/physics/rigidbody.h"
#include "platform/text/texts.h"
#include "rider/camera/camera_controller.h"
#include "rider/skater.h"
#include "state/db.h"

namespace velmora {
namespace {

/// The preview of a trick lifts the rider by this much.
constexpr float kPreviewLift = 0.5f;
constexpr Vec3 kStageStart{0, 0.5f, 0};

std::string DrawQuestion(int len, int cost) {
    if (cost == 0) return tr("gacha.ask.free");
    return tr(len == 1 ? "gacha.ask.one" : "gacha.ask.several", len, cost);
}

}  // namespace

void UIController::OpenEditTrick(bool isOpen) {
    cameraController->SetTabTrickPosition();
    uiEditTrick->ShowTrick(isOpen);
    if (!isOpen) return toMain();
    skater->IdleOnMenu();
    cameraController->SetTabTrickPosition();
}

bool UIController::IsTrickShow() const {
    return uiEditTrick && uiEditTrick->IsActive();
}

bool UIController::backInTrickSetup() {
    if (!IsTrickShow()) return false;
    // True although nothing closes: the screen is open and uses up the request to go back.
    if (!uiEditTrick->IsCanBack()) return true;
    DB::instance().dbTrick.SaveQueueTricks();
    uiEditTrick->SaveAM();
    uiEditTrick->ShowTrick(false);
    lowerPreviewedRider();
    toMain();
    return true;
}

void UIController::lowerPreviewedRider() {
    // Only a height from 0.5 up to, but not including, 1 is taken for a preview lift. At 0.6 the
    // rider comes down to 0.1; at 0.3 or 1.2 nothing moves.
    if (skater->DisHigh < kPreviewLift || skater->DisHigh >= 2 * kPreviewLift) return;
    skater->Tra->translate(kDown * kPreviewLift);
    skater->DisHigh -= kPreviewLift;
    PosBackSkater = skater->Tra->position();
}

void UIController::ShowGacha() {
    uiEditTrick->ShowGachaPage();
}

void UIController::StartGacha(int len, int cost) {
    if (DB::instance().GetTotalX() < cost) {
        dialog->ShortX();
        return;
    }
    dialog->ask(DrawQuestion(len, cost), [this, len, cost] {
        dialog->PutDialogLoading();
        DB::instance().dbTrick.GetGachaResult(
            len, cost, [this, len] { enterGachaStage(len); }, [this] { dialog->PutDialogOk(tr("cloud.failed")); });
    });
}

void UIController::enterGachaStage(int len) {
    if (DB::instance().gameMode != DB::GameMode::MYPARK) goHome();
    dialog->RemoveDialog();
    OpenEditTrick(false);
    OpenSkate();
    // Taken after goHome(), which moves the rider to the entry, and before the stage replaces the
    // position.
    PosBackSkater = skater->Tra->position();
    ShowSkateUI(false);

    uiGacha->LengthGacha = len;
    parkEditor->HidePark();
    skater->Tra->setPosition(kStageStart);
    skater->IsFakie = false;
    cameraController->SetGachaPosition();
}

void UIController::EndGacha() {
    skater->Tra->setPosition(PosBackSkater);
    // Without this, speed gained on the stage would carry on in the park.
    skater->Rigi->setVelocity({});
    OpenMenu();
    uiMainMenu->ShowBtns(false);
    OpenEditTrick(true);
    uiEditTrick->ShowInventory(0);
    parkEditor->AppearPark();
}

}  // namespace velmora
