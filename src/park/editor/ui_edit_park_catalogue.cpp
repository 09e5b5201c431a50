/*
 * Takes an object from the catalogue board through the popup into the park. toAdd opens or closes
 * the board, addJibSelect puts the chosen kind in idAdd and opens the popup, and toAddPopYes pays
 * if need be and leaves the placing to exeAddJib. idAdd links these steps, so it has to keep its
 * value until a purchase has been answered. Prices and counts come from the stock in DB.
 */
#include "flow/ui_controller.h"
#include "flow/ui_dialog.h"
#include "flow/ui_header.h"
#include "park/editor/catalogue.h"
#include "park/editor/ui_edit_park.h"
#include "park/editor/ui_park_jib_add_thm.h"
#include "platform/ui/control.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "rider/camera/camera_controller.h"
#include "state/db.h"

namespace velmora {
namespace {

const JibStockInfo& StockOf(int kind) {
    return *DB::instance().dbJib.GetStockInfo(kind);
}

/// What it costs to place one more.
int PriceOf(int kind) {
    const JibStockInfo& stock = StockOf(kind);
    // With Cost 30, a kind with Remain 2 gives 0 and one with Remain 0 gives 30, unless its Stock
    // is kUnlimited, which gives 0 again.
    return stock.Remain > 0 || stock.Stock == JibStockInfo::kUnlimited ? 0 : stock.Cost;
}

}  // namespace

void UIEditPark::initCatalogue() {
    btnAddPopYes->onClick = [this] { toAddPopYes(); };
    btnAddPopNo->onClick = [this] { toAddPopNo(); };
    btnCoinHeader->onClick = [this] { uiController->uiHeader->ShowAddCoin(); };
    for (int slot = 0; slot < kCatalogueSlots; ++slot) {
        btnsThmObject[slot]->onClick = [this, slot] { addJibSelect(slot); };
        // SetNum also gives the thumbnail its id, by which toAdd and UpdateAddBoardInfo look up
        // the stock later.
        thmsAddObject[slot]->SetNum(StockOf(KindInSlot(slot)));
    }
}

void UIEditPark::ResetHeaderCoin() {
    txCoinHeaderNum->setText(std::to_string(DB::instance().CurrentCoin));
}

void UIEditPark::UpdateAddBoardInfo(int idp) {
    for (const auto& thumbnail : thmsAddObject) {
        if (thumbnail->id == idp) thumbnail->SetNum(StockOf(idp));
    }
}

bool UIEditPark::refuseWhenFull() {
    const bool full = parkEditor->jibList->GetJibsCount() >= ParkEditor::NumJibMax;
    if (full) tell("editor.full");
    return full;
}

void UIEditPark::toAdd() {
    const bool closing = AddBoard->activeSelf();
    // Closing is allowed in a full park; only opening is refused.
    if (!closing && refuseWhenFull()) return;
    cameraController->SetSlider(closing);
    ResetHeaderCoin();
    showButtons(closing);
    // The same button closes the board, so it must be active whatever showButtons has done.
    btnAdd->object().setActive(true);
    addPop->setActive(false);
    AddBoard->setActive(!closing);
    // A visit to another park and back rebuilds this one, and with it the stock.
    for (const auto& thumbnail : thmsAddObject) thumbnail->SetNum(StockOf(thumbnail->id));
}

void UIEditPark::addJibSelect(int slot) {
    idAdd = KindInSlot(slot);
    imgAddPopThm->texture = thmsAddObject[slot]->picture->texture;
    txAddPopCoinNum->setText(std::to_string(PriceOf(idAdd)));
    goAddPopCoinThm->setActive(PriceOf(idAdd) > 0);
    addPop->setActive(true);
}

void UIEditPark::toAddPopYes() {
    // The back key undoes with the catalogue open, and may have filled the park again.
    if (refuseWhenFull()) return;
    DB& db = DB::instance();
    const int price = PriceOf(idAdd);
    if (db.CurrentCoin < price) return tell("editor.notEnoughCoins");
    if (price <= 0) return exeAddJib();

    uiController->dialog->PutDialogLoading();
    const auto bought = [this, &db] {
        uiController->dialog->RemoveDialog();
        uiController->uiHeader->ResetHeaderInfo();
        // The purchase is booked first, since exeAddJib ends by showing the stock on the
        // thumbnail.
        db.dbJib.BuyJib(idAdd);
        exeAddJib();
    };
    db.UnlockJibSave(idAdd, price, bought, nullptr);
}

void UIEditPark::toAddPopNo() {
    addPop->setActive(false);
}

void UIEditPark::exeAddJib() {
    parkEditor->SelectEnd();
    parkEditor->AppearJib(idAdd, true);
    addPop->setActive(false);
    AddBoard->setActive(false);
    showButtons(true);
    cameraController->SetSlider(true);
    // Comes after AppearJib so that the thumbnail shows the stock as placing has left it.
    UpdateAddBoardInfo(idAdd);
}

}  // namespace velmora
