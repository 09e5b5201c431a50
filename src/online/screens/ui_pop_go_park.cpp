/*
 * Shows another player's outfit and park in a popup, and moves the player there on request.
 * `ShowPopup` rebuilds the player part only when the name changes, then sets up the park part. The
 * go button leads to one of three routes: already there, the own park, or another's park, whose
 * layout is downloaded first. A real change of park passes through `moveTo`, which settles the old
 * visit before the owner in `DB` changes. `ActChangePark` must be set by the opener, since it is
 * called without a check.
 */
#include "online/screens/ui_pop_go_park.h"

#include "flow/ui_controller.h"
#include "flow/ui_dialog.h"
#include "platform/rooms/room_client.h"
#include "platform/text/texts.h"
#include "platform/ui/control.h"
#include "platform/ui/label.h"
#include "rider/look/skater_edit.h"
#include "state/connect.h"
#include "state/db.h"

namespace velmora {
namespace {

using Mode = DB::GameMode;

constexpr float kWidestName = 680;
constexpr float kPoseDelay = 0.05f;

/// Only the popup's own camera sees that layer.
void MoveToPreviewLayer(GameObject& object) {
    // Goes down the whole tree, as the layer is set object by object.
    object.setLayer(Layer::Preview);
    for (GameObject* child : object.children()) MoveToPreviewLayer(*child);
}

}  // namespace

void UIPopGoPark::awake() {
    btnGoPark->onClick = [this] { toChangePark(); };
    btnClosePop->onClick = [this] { ToPopClose(); };
    skaterEdit->SetSkater();
}

void UIPopGoPark::ShowPopup(bool isOpen, const std::string& uname, const std::string& dname, const std::string& wear,
                            const std::string& trick, std::shared_ptr<Texture> sprite) {
    goPop->setActive(true);
    // The first opening has no picture object yet, so the test on `imgPark` makes sure that
    // `showPark` finds one. Reopening the same player keeps the outfit and a picture that has
    // already arrived.
    if (!imgPark || uname != currentUserName) showPlayer(uname, dname, wear, trick);
    showPark(isOpen, std::move(sprite));
    // For a player shown again this is the only call that sets the pose, since `showPlayer` is
    // skipped.
    invoke("setPose", kPoseDelay, [this] { skaterEdit->SetPose(); });
}

bool UIPopGoPark::IsPop() const {
    return goPop->activeSelf();
}

void UIPopGoPark::ToPopClose() {
    goPop->setActive(false);
}

void UIPopGoPark::showPlayer(const std::string& uname, const std::string& dname, const std::string& wear,
                             const std::string& trick) {
    currentUserName = uname;
    CurrentStrWear = wear;
    CurrentStrTrick = trick;
    txName->setText(dname);
    // The text must be set first, because the width is measured from it. A name that would need
    // 900 is held to 680.
    txName->rect().size.x = std::min(txName->preferredWidth(), kWidestName);
    skaterEdit->SetAllTex(DB::GetHashByStrWear(wear));
    skaterEdit->SetPose();
    MoveToPreviewLayer(skaterEdit->object());

    // A new image, so that the last player's picture has nowhere to land if it is still on its way.
    if (imgPark) imgPark->object().destroy();
    imgPark = app().scene().instantiate(kPictureTemplate, goPictureFrame.get()).getInChildren<UIImage>();
}

void UIPopGoPark::showPark(bool isOpen, std::shared_ptr<Texture> sprite) {
    rectTxPark->object().setActive(isOpen);
    imgPark->object().setActive(isOpen);
    btnGoPark->object().setActive(isOpen);
    goNotOpen->setActive(!isOpen);
    // An empty `sprite` leaves the present picture alone, so a picture fetched earlier for this
    // player is not fetched again. The fetch below is skipped for a park that is not open.
    if (sprite) imgPark->texture = std::move(sprite);
    if (isOpen && !imgPark->texture) DB::instance().connect->GetParkImage(imgPark, currentUserName);
}

void UIPopGoPark::toChangePark() {
    ToPopClose();
    // This test comes first because it can hold for the own park as well as another's. Then the
    // lists close and play goes on, with no visit saved and nothing loaded.
    if (isAlreadyThere()) {
        ActChangePark();
        uiController->OpenSkate();
    } else if (currentUserName == DB::instance().UserID) {
        toOwnPark();
    } else {
        toOtherPark();
    }
}

// In the park, and in its room or not as the player wishes.
bool UIPopGoPark::isAlreadyThere() const {
    const DB& db = DB::instance();
    // A player in the right park whose wish has changed, say from refused to allowed while outside
    // the room, does not count as there, and takes the route of a full move.
    const int wish = roomClient().inRoom() ? DB::kMultiplayerAllowed : DB::kMultiplayerRefused;
    return currentUserName == db.CurrentParkOwnerName && db.IsAllowMO == wish;
}

void UIPopGoPark::toOwnPark() {
    const DB& db = DB::instance();
    if (db.gameMode == Mode::OTHERPARK) {
        // Nothing has changed until the dialog runs this callback, so a player who stays keeps the
        // current visit and owner.
        uiController->dialog->ask(tr("browser.goHome"), [this] {
            uiController->ShowInterstitial(UIController::kSpanAtParkChange);
            moveTo(currentUserName);
            uiController->GoOtherPark(kOwnParkId, true);
        });
    } else if (db.gameMode == Mode::MYPARK) {
        // From the own park no question is asked. In a mode other than these two, the tap does no
        // more than close the popup.
        moveTo(currentUserName);
        db.IsAllowMO == DB::kMultiplayerAllowed ? uiController->GoOtherPark(kOwnParkId, true)
                                                : uiController->OpenSkate();
    }
}

void UIPopGoPark::toOtherPark() {
    // The owner is copied because the popup may show someone else by the time the layout arrives.
    const auto arrive = [this, owner = currentUserName] {
        moveTo(owner);
        // Must follow `moveTo`, which saves and clears the visit so far. In the other order the
        // new visit would be caught up in that.
        DB::instance().connect->Visit(1);
        uiController->dialog->RemoveDialogLoading();
        uiController->GoOtherPark(kOtherParkId, false);
    };
    // The move is made only in `arrive`, so a failed download leaves the player in the present
    // park with the visit intact.
    const auto stay = [this] { uiController->dialog->PutDialogOk(tr("cloud.failed")); };

    uiController->dialog->PutDialogLoading();
    if (DB::instance().gameMode != Mode::MYPARK) uiController->ShowInterstitial(UIController::kSpanAtParkChange);
    // For a user id this gives the "pj_<id>.json" form that `IsLayoutName` accepts.
    DB::instance().connect->GetParkJson("pj_" + currentUserName + ".json", arrive, stay);
}

// The owner of the park that is being left gets the EX earned there.
void UIPopGoPark::moveTo(const std::string& owner) {
    DB& db = DB::instance();
    // Saving comes before clearing, and both before the new owner is set; otherwise the earned EX
    // would be lost or go to the wrong player.
    db.connect->SaveVisit();
    db.connect->ClearVisitCache();
    db.CurrentParkOwnerName = owner;
    ActChangePark();
}

}  // namespace velmora
