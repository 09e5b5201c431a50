/*
 * Opens and leaves the outfit editor, and photographs the face when it has changed. Going back
 * first returns from an inner page to the root menu, then leaves: the outfit is kept at once, or,
 * with unpaid picks, the player is asked first.
 */
#include "flow/ui_controller.h"
#include "flow/ui_dialog.h"
#include "flow/ui_header.h"
#include "platform/rooms/room_client.h"
#include "platform/text/texts.h"
#include "rider/camera/camera_controller.h"
#include "rider/look/picture_controller.h"
#include "rider/look/skater_edit.h"
#include "rider/look/ui_edit_skater.h"
#include "rider/skater.h"
#include "rider/skater_state.h"
#include "state/connect.h"
#include "state/db.h"

namespace velmora {

void UIController::OpenEditSkater(bool isOpen) {
    uiEditSkater->ShowRootMenu(isOpen);
    uiHeader->ShowNameBtn(isOpen);
    if (!isOpen) toMain();
}

void UIController::SetSelector() {
    uiEditSkater->SetAllSelector(DB::instance().Textures);
}

bool UIController::IsOnEditSkater() const {
    return uiEditSkater->IsActive();
}

bool UIController::backInOutfitEditor() {
    if (uiEditSkater->IsThmActive())
        uiEditSkater->BackRoot();
    else if (!uiEditSkater->IsActive())
        return false;
    else if (uiEditSkater->hasUnpaidPicks())
        dialog->ask(tr("outfit.leaveUnpaid"), [this] { OpenEditSkater(false); });
    else
        keepOutfit();
    return true;
}

void UIController::keepOutfit() {
    // Hides the editor directly, since OpenEditSkater(false) would call toMain() before the face
    // could be captured.
    uiEditSkater->ShowRootMenu(false);
    uiHeader->ShowNameBtn(false);
    const Avater& worn = *skater->skedi->avater;
    // Asked before the textures are reserved and saved, so that the answer describes the outfit as
    // it was before this save.
    const bool faceChanged = worn.IsChangeFace();
    worn.ReserveTextures();
    connect->SaveEditSkater();
    if (!faceChanged) return toMain();

    CaptureFace();
    if (roomClient().inRoom()) skater->SendWear();
}

void UIController::CaptureFace() {
    constexpr float kCaptureSeconds = 0.5f;
    onCapture = true;
    cameraController->SetCaptureFacePosition(skater->skedi->numCurrentPerson);
    skater->skst->StopForCapture(true);
    pictureController->TakeFace();
    // The rider is held still for 0.5 s. The flag falls last, so toMain() still runs with
    // onCapture set.
    invoke("endCapture", kCaptureSeconds, [this] {
        skater->skst->StopForCapture(false);
        toMain();
        onCapture = false;
    });
}

}  // namespace velmora
