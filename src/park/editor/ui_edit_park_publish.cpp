/*
 * Saves the park and takes it through publishing. toReserve writes the layout and hands on the
 * length of the history as the count that toRelease asks for. Publishing then runs through
 * callbacks: setThumCap clears the screen, toCapture uploads the layout, capturePark takes the
 * picture and endCap brings the boards back.
 */
#include "flow/ui_controller.h"
#include "flow/ui_dialog.h"
#include "online/connect_dynamo_db.h"
#include "park/editor/ui_edit_park.h"
#include "rider/camera/camera_controller.h"
#include "rider/look/picture_controller.h"
#include "state/connect.h"
#include "state/db.h"

namespace velmora {
namespace {

/// Seconds for the boards to leave the screen before the picture is taken, and to stay away after it.
constexpr float kCaptureDelay = 0.1f;
constexpr float kBoardsReturnDelay = 1;

}  // namespace

void UIEditPark::toReserve() {
    if (!parkEditor->ReservePark()) return tell("editor.saveFailed");
    // The count is read before ResetAction, after which it would be 0.
    DB::SetParkMove(parkEditor->jibList->GetActionCount());
    parkEditor->jibList->ResetAction();
    isChangeTex = false;
    showHistoryButtons();
    showSaveOrPublish();
    tell("editor.saved");
}

void UIEditPark::toRelease() {
    const DB& db = DB::instance();
    if (DB::GetParkMove() == 0) return tell("editor.changeFirst");
    if (!DB::IsParkReleaseDate()) return tell("editor.onceADay");
    if (!db.ListParkInfoPick.empty()) return setThumCap();

    // A featured park is published to another list than the rest.
    uiController->dialog->PutDialogLoading();
    const auto loaded = [this] {
        uiController->dialog->RemoveDialogLoading();
        // The back key works under the loading dialog.
        if (parkEditor->OnDesign) setThumCap();
    };
    db.connect->GetOtherUsers(false, {}, loaded, [this] { tell("cloud.failed"); });
}

void UIEditPark::setThumCap() {
    // The boards leave before the message is answered; until ActOk shows the capture board,
    // OnCapture is still false.
    showEditBoards(false);
    uiController->dialog->ActOk = [this] { captureBoard->setActive(true); };
    tell("editor.takePicture");
}

void UIEditPark::showEditBoards(bool shown) {
    RightBoard->setActive(shown);
    UndoRedoBoard->setActive(shown);
    cameraController->SetSlider(shown);
}

bool UIEditPark::OnCapture() const {
    // The board covers the framing, and publishing_ the time from its closing to endCap.
    return captureBoard->activeSelf() || publishing_;
}

void UIEditPark::toCaptureCancel() {
    captureBoard->setActive(false);
    showEditBoards(true);
}

void UIEditPark::toCapture() {
    publishing_ = true;
    uiController->dialog->PutDialogLoading();
    const auto uploaded = [this] {
        DB::instance().SetLastRelease();
        uiController->dialog->RemoveDialog();
        captureBoard->setActive(false);
        invoke("capturePark", kCaptureDelay, [this] { capturePark(); });
    };
    const auto failed = [this] {
        // The capture board stays open, so the capture can be tried again or cancelled.
        publishing_ = false;
        tell("editor.uploadFailed");
    };
    DB::instance().connect->SaveParkJson(uploaded, failed);
}

void UIEditPark::capturePark() {
    // Counted before TakePark, so that an answer arriving within the delay is noticed: 3 here and
    // 4 in endCap means it has come, 3 and 3 that it is still awaited.
    const int answers = DB::instance().connect->connectDynamoDB->parkAnswers();
    uiController->pictureController->TakePark();
    invoke("endCap", kBoardsReturnDelay, [this, answers] { endCap(answers); });
}

void UIEditPark::endCap(int answersBefore) {
    publishing_ = false;
    showEditBoards(true);
    const bool awaited = DB::instance().connect->connectDynamoDB->parkAnswers() == answersBefore;
    if (awaited && !uiController->dialog->IsDialogActive()) uiController->dialog->PutDialogLoading();
}

}  // namespace velmora
