/*
 * Fills and switches the battle's panels, with riders looked up by their place in DB's Skaters.
 * LoadEntryThumbnail must come before ShowResult for the result faces to be the ones found for the
 * entry list, and ShowResult copies its texts out of the live rows. Both ways out, the End button
 * and a confirmed Leave, meet in endBattle, which decides what is shown before the battle manager
 * ends the battle.
 */
#include "battle/ui_battle.h"

#include <fmt/format.h>

#include "battle/battle_manager.h"
#include "battle/time_manager.h"
#include "flow/progress_manager.h"
#include "flow/ui_controller.h"
#include "flow/ui_dialog.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/text_mesh.h"
#include "platform/text/texts.h"
#include "platform/ui/control.h"
#include "platform/ui/label.h"
#include "rider/skater.h"
#include "state/connect.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr Color kCyan{0, 1, 1};
constexpr float kPopupSeconds = 2;

void Write(Label& label, std::string text, Color color) {
    label.setText(std::move(text));
    label.style.color = color;
}

/// Null for an empty place, and past the end of the list.
const Skater* RiderAt(std::size_t place) {
    const auto& riders = DB::instance().Skaters;
    return place < riders.size() ? riders[place].get() : nullptr;
}

// endBattle sets IsInducedBattle when it acts on this, so the hint is not repeated while that flag
// stands.
bool NeedsNewTricks(const DB& db) {
    return db.dbTrick.IsUnknowTrick() && !db.IsInducedBattle && DB::GetClass(db.CurrentRankHistory, false) != "N";
}

}  // namespace

Color UIBattle::ColorOf(const Skater& rider) {
    return rider.isPlayer() ? kCyan : kWhite;
}

void UIBattle::Init() {
    btnEnd->onClick = [this] { endBattle(); };
    btnLeave->onClick = [this] { leaveBattle(); };
    // Rows are blanked here, so they show a placeholder until riders are known.
    for (int row = 1; row <= std::ssize(txRanks); ++row) SetList(row, kBlank, kBlank);
}

void UIBattle::start() {
    const DB& db = DB::instance();
    if (!db.IsWide) return;
    // The margin is added to the present position, so running this twice would shift the panels
    // twice.
    for (const GameObject* element : {goRankList.get(), goRankListR.get(), &btnEnd->object(), &btnLeave->object()}) {
        RectOf(*element).anchoredPosition.x += db.WideMargin;
    }
    battleManager->timeManager->SetWideReso(db.WideMargin);
}

void UIBattle::update() {
    // The back key follows the Leave button: once LoadEntryThumbnail has hidden it, the key does
    // nothing here either. An open dialog also keeps the key from asking again.
    if (input().wentDown(Key::Escape) && !hub().dialog->IsDialogActive() && btnLeave->object().activeSelf())
        leaveBattle();
}

void UIBattle::SetList(int r, const std::string& n, const std::string& s) {
    // Only txRanks is measured, so txNames and txScores must be at least as long.
    if (r < 1 || r > std::ssize(txRanks)) return;
    txRanks[r - 1]->setText(std::to_string(r));
    txNames[r - 1]->setText(n);
    txScores[r - 1]->setText(s);
}

void UIBattle::SetColor(int ind, Color cl) {
    if (ind < 0 || ind >= std::ssize(txRanks)) return;
    txRanks[ind]->style.color = txNames[ind]->style.color = txScores[ind]->style.color = cl;
}

void UIBattle::ResetListBySkaters() {
    LogInfo(fmt::format("ResetListBySkaters: {} riders", DB::instance().Skaters.size()));
    // Walks all rows rather than all riders, so that rows left over from a fuller room are blanked
    // and turned white.
    for (int place = 0; place < std::ssize(txRanks); ++place) {
        const Skater* rider = RiderAt(place);
        // Place 0 is row 1 for SetList but index 0 for SetColor.
        SetList(place + 1, rider ? rider->txmName->text : kBlank, kBlank);
        SetColor(place, rider ? ColorOf(*rider) : kWhite);
    }
}

void UIBattle::RemoveList() {
    goRankList->setActive(false);
}

void UIBattle::ShowMes(const std::string& mes, Color cl) {
    Write(*txMessage, mes, cl);
    showBriefly(*goMessage, "removeMes");
}

void UIBattle::ShowBump(const std::string& mt, const std::string& mn, const std::string& ot, const std::string& on,
                        int res) {
    // Only the sign of res counts, and only the player's own half takes the colour; a draw leaves
    // both halves white.
    const Color own = res > 0 ? colorBumpWin : res < 0 ? colorBumpLose : kWhite;
    Write(*txBumpMe, mt, own);
    Write(*txBumpMeNum, mn, own);
    Write(*txBumpYou, ot, kWhite);
    Write(*txBumpYouNum, on, kWhite);
    showBriefly(*goBump, "removeBump");
}

void UIBattle::showBriefly(GameObject& panel, const char* removal) {
    panel.setActive(true);
    // Without this, a message shown at 0 s would hide one shown at 1.5 s after only half a second.
    // The message and the bump use different names, so neither cancels the other's timer.
    cancelInvoke(removal);
    invoke(removal, kPopupSeconds, [&panel] { panel.setActive(false); });
}

void UIBattle::LoadEntryThumbnail() {
    btnLeave->object().setActive(false);
    for (std::size_t slot = 0; slot < goEntrySlots.size(); ++slot) {
        // Empty places hide their slot, so the slots match the places in Skaters and may have
        // gaps.
        const Skater* rider = RiderAt(slot);
        goEntrySlots[slot]->setActive(rider != nullptr);
        if (rider) fillEntrySlot(slot, *rider);
    }
    for (std::size_t i = 0; i < txAchieves.size(); ++i) {
        txAchieves[i]->setText(tr("battle.prize", battleManager->Achieves.at(i)));
    }
}

void UIBattle::fillEntrySlot(std::size_t slot, const Skater& rider) {
    DB& db = DB::instance();
    // Set first, so that the slot has a face while the rider's own picture is fetched, and no face
    // from an earlier rider.
    imgEntryFaces[slot]->texture = db.GetDefaultFace();
    if (!DB::IsWearDefault(rider.UserWear)) db.connect->GetFaceImage(imgEntryFaces[slot], rider.UserName, rider.IsAi);
    // emplace keeps an entry that is already there, so if two riders share a user name the first
    // one's picture stands for both.
    dicImgThms.emplace(rider.UserName, imgEntryFaces[slot]);
    Write(*txEntryNames[slot], rider.txmName->text, ColorOf(rider));
    Write(*txEntryClass[slot], tr("battle.class", rider.UserClass), ColorOf(rider));
}

void UIBattle::ShowEntryList(bool isshow) {
    if (isshow) hub().dialog->RemoveDialog();
    goEntryList->setActive(isshow);
}

bool UIBattle::IsShowEntryList() const {
    return goEntryList->activeSelf();
}

// Each number in rankOrder is a place in Skaters, and its index is the result row. With {2, 0, 1},
// the top row shows the face and class of the rider at place 2, next to the name and score of the
// top live row.
void UIBattle::ShowResult(const std::vector<int>& rankOrder) {
    LogInfo(fmt::format("ShowResult: {} riders", rankOrder.size()));
    RemoveList();
    goRankListR->setActive(true);
    for (std::size_t row = 0; row < goResultRows.size(); ++row) {
        goResultRows[row]->setActive(row < rankOrder.size());
        if (row < rankOrder.size()) fillResultRow(row, static_cast<std::size_t>(rankOrder[row]));
    }
}

void UIBattle::fillResultRow(std::size_t row, std::size_t place) {
    // Each place in rankOrder must hold a rider, as the pointer is used unchecked.
    const Skater& rider = *RiderAt(place);
    imgResultFaces[row]->texture = faceOf(rider, place);
    // Read by row, not by place: the live list is already sorted, whereas Skaters is not.
    Write(*txNamesR[row], txNames[row]->text(), ColorOf(rider));
    Write(*txScoresR[row], txScores[row]->text(), ColorOf(rider));
    Write(*txResultClass[row], rider.UserClass, ColorOf(rider));
}

// The face that the entry list shows for the rider, else the picture of the entry slot at its place.
std::shared_ptr<Texture> UIBattle::faceOf(const Skater& rider, std::size_t place) const {
    // Takes the texture that the entry slot holds at this moment, so a picture that has arrived
    // since the list was filled is used.
    if (const auto face = dicImgThms.find(rider.UserName); face != dicImgThms.end() && face->second) {
        return face->second->texture;
    }
    if (place < imgEntryFaces.size() && imgEntryFaces[place]->texture) return imgEntryFaces[place]->texture;
    return DB::instance().GetDefaultFace();
}

void UIBattle::ShowEndButton() {
    btnEnd->object().setActive(true);
}

void UIBattle::leaveBattle() {
    // The rider stops as soon as the question comes up, whatever the answer.
    stopOwnRider();
    hub().dialog->ask(tr("battle.leaveQuestion"), [this] { endBattle(); });
}

void UIBattle::endBattle() {
    DB& db = DB::instance();
    UIDialog& dialog = *hub().dialog;
    // Must be read before the next line hides the panel, since its active flag tells a finished
    // battle from one that is left early.
    const bool hasResults = goRankListR->activeSelf();
    goRankListR->setActive(false);
    btnEnd->object().setActive(false);
    stopOwnRider();

    // Leaving without results skips the dialogs and the advertisement. With results, gained points
    // are announced first, and the hint about new tricks comes up only when there are none.
    if (!hasResults) {
        battleManager->EndBattle();
    } else if (battleManager->AddEx > 0) {
        dialog.PutDialogOk(tr("battle.gotEx", battleManager->AddEx));
        dialog.ActOk = [this] { leaveWithAdvertisement(); };
    } else if (NeedsNewTricks(db)) {
        // Set before the dialog opens, so that NeedsNewTricks is false from now on.
        db.IsInducedBattle = true;
        dialog.PutDialogOk(tr("battle.getNewTricks"));
        dialog.ActOk = [this] { battleManager->EndBattle(); };
    } else {
        leaveWithAdvertisement();
    }
}

void UIBattle::leaveWithAdvertisement() {
    UIController::ShowInterstitialAfterBattle();
    battleManager->EndBattle();
}

// Leave can be pressed while the room is still being found.
void UIBattle::stopOwnRider() {
    if (const Ref<Skater>& rider = battleManager->progressManager->skater) rider->Rigi->setVelocity({});
}

// Needs battleManager, its progressManager and the uiController to be set; update comes through
// here on a press of Escape.
UIController& UIBattle::hub() const {
    return *battleManager->progressManager->uiController;
}

}  // namespace velmora
