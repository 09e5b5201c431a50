/*
 * Turns clicks in the outfit editor into changes of the rider's look, and handles paying for them
 * or undoing them. A click goes through a change method to `SkaterEdit`, and `showLook()` then
 * reads the resulting outfit back into `SetAllSelector`, which stores it in `shown_`. The guards
 * and the unpaid total work from `shown_`, so each change of the look has to end in `showLook()`.
 * The item, colour and type buttons serve whichever category was opened last.
 */
#include "rider/look/ui_edit_skater.h"

#include "flow/ui_controller.h"
#include "flow/ui_dialog.h"
#include "flow/ui_header.h"
#include "platform/text/texts.h"
#include "platform/ui/control.h"
#include "rider/camera/camera_controller.h"
#include "rider/look/skater_edit.h"
#include "rider/skater.h"
#include "state/db.h"

namespace velmora {
namespace {

void BindEach(const std::vector<Ref<Button>>& buttons, const std::function<void(int)>& pick) {
    // `n` is captured by value, so each button keeps its own index after the loop has moved on.
    for (int n = 0; n < std::ssize(buttons); ++n) buttons[n]->onClick = [pick, n] { pick(n); };
}

}  // namespace

void UIEditSkater::awake() {
    BindEach(btnsWearSelect, [this](int n) { toList(static_cast<OutfitCategory>(n), true); });
    BindEach(btnsTex, [this](int n) { changeTex(n); });
    BindEach(btnsColor, [this](int n) { changeColor(n); });
    BindEach(btnsType, [this](int n) { changeType(n); });
    // Reads `shown_` when clicked, not when bound, so it picks the design that is under the
    // garment at that moment.
    btnInnerSelector->onClick = [this] { changeTex(shown_.TexTopsInner); };
    BtnCheck->onClick = [this] { check(); };
}

void UIEditSkater::start() {
    // The shift is relative to the present position, so running this twice would move the panel
    // twice.
    RectOf(*goThms).anchoredPosition.x -= DB::instance().WideMargin;
}

SkaterEdit& UIEditSkater::look() const {
    return *uiController->skater->skedi;
}

bool UIEditSkater::IsActive() const {
    return goWearRoot->activeSelf();
}

bool UIEditSkater::IsThmActive() const {
    return goThms->activeSelf();
}

bool UIEditSkater::hasUnpaidPicks() const {
    // Goes by price and not by count: an unowned part that costs 0 would not count as unpaid.
    return unpaidTotal() > 0;
}

void UIEditSkater::ShowRootMenu(bool isStart) {
    // Switched before `showLook()`, because the checkout button shows only while one of the two
    // panels is active. Opening also records both humans' outfits before the first pick can alter
    // them.
    goWearRoot->setActive(isStart);
    if (isStart)
        defaultCordinate = {look().avMan->outfit(), look().avWomen->outfit()};
    else if (hasUnpaidPicks() || look().avater->IsWearingUnlock())
        takeBack();
    showLook();
}

// Also from a human who is not on show: what is left on them unpaid would spoil every later visit.
void UIEditSkater::takeBack() {
    showsPickPrice_ = false;
    look().avMan->rememberItems(defaultCordinate[kMan]);
    look().avWomen->rememberItems(defaultCordinate[kWoman]);
    look().SetAllTex(DB::instance().Textures);
}

void UIEditSkater::BackRoot() {
    toList(getCurrentType(), false);
}

void UIEditSkater::toList(OutfitCategory category, bool isOpen) {
    // The category's value is the index, so the entries must stand in the order of
    // `OutfitCategory`.
    static constexpr std::array kLists{&UIEditSkater::toPersons, &UIEditSkater::toHeads, &UIEditSkater::toTops,
                                       &UIEditSkater::toPants,   &UIEditSkater::toShoes, &UIEditSkater::toDecks};
    (this->*kLists.at(category))(isOpen);
}

void UIEditSkater::toPersons(bool isOpen) {
    showList(kOutfitPerson, isOpen, nullptr);
}

void UIEditSkater::toHeads(bool isOpen) {
    showList(kOutfitHead, isOpen, &CameraController::SetWearHeads);
}

void UIEditSkater::toTops(bool isOpen) {
    showList(kOutfitTop, isOpen, &CameraController::SetWearTops);
}

void UIEditSkater::toPants(bool isOpen) {
    showList(kOutfitPants, isOpen, &CameraController::SetWearPants);
}

void UIEditSkater::toShoes(bool isOpen) {
    // Shoes share the camera framing of the decks.
    showList(kOutfitShoes, isOpen, &CameraController::SetWearDecks);
}

void UIEditSkater::toDecks(bool isOpen) {
    showList(kOutfitDeck, isOpen, &CameraController::SetWearDecks);
}

void UIEditSkater::showList(OutfitCategory category, bool isOpen, void (CameraController::*closeUp)()) {
    // The category, the price flag and the panels are all set before `showLook()`, which lays out
    // the rows from them. Closing passes through here too, and a category with a close-up then
    // returns the camera to its menu position.
    category_ = category;
    showsPickPrice_ = false;
    goWearRoot->setActive(!isOpen);
    goThms->setActive(isOpen);
    if (closeUp) std::invoke(isOpen ? closeUp : &CameraController::SetMenuPosition, *uiController->cameraController);
    showLook();
}

void UIEditSkater::changeTex(int n) {
    // Picking the item already on show does nothing, so it does not bring up that item's price
    // either.
    if (n == ChoicesOf(shown_, getCurrentType()).item.chosen) return;
    // A human with unpaid picks can't be swapped for another person, as the total covers only the
    // outfit in `shown_`. From an unpaid creature the player may still move on.
    if (getCurrentType() == kOutfitPerson && IsHuman(shown_.Persons) && hasUnpaidPicks()) {
        return uiController->dialog->PutDialogOk(tr("outfit.cannotChange"));
    }
    switch (getCurrentType()) {
        case kOutfitPerson: look().ChangePersons(n, SkaterEdit::kKeep); break;
        case kOutfitHead: look().ChangeHeads(n); break;
        case kOutfitTop: look().ChangeTops(n); break;
        case kOutfitPants: look().ChangePants(n); break;
        case kOutfitShoes: look().ChangeShoes(n); break;
        case kOutfitDeck: look().ChangeDecks(n); break;
    }
    showsPickPrice_ = true;
    // A new top or pair of pants may need another body variant, and so may a new type of top.
    // Colours never do, so `changeColor` leaves this out.
    look().DesideBody();
    showLook();
}

void UIEditSkater::changeColor(int n) {
    if (n == ChoicesOf(shown_, getCurrentType()).color.chosen) return;
    if (getCurrentType() == kOutfitPerson) look().ChangeColorPersons(n);
    if (getCurrentType() == kOutfitHead) look().ChangeColorHeads(n);
    if (getCurrentType() == kOutfitTop) look().ChangeColorTops(n);
    if (getCurrentType() == kOutfitPants) look().ChangeColorPants(n);
    showLook();
}

void UIEditSkater::changeType(int n) {
    if (n == ChoicesOf(shown_, getCurrentType()).type.chosen) return;
    if (getCurrentType() == kOutfitHead) look().ChangeTypeHeads(n);
    if (getCurrentType() == kOutfitTop) look().ChangeTypeTops(n);
    look().DesideBody();
    showLook();
}

int UIEditSkater::unpaidTotal() const {
    int total = 0;
    // If the unpaid parts cost 300 and 200, the total is 500; `check()` then turns away 499 coins
    // and lets 500 through.
    for (const OutfitPart part : UnpaidParts(shown_)) total += PriceOf(part);
    return total;
}

void UIEditSkater::check() {
    if (DB::instance().CurrentCoin < unpaidTotal()) return uiController->dialog->ShortCoin();
    uiController->dialog->ask(tr("outfit.buy"), [this] { purchase(); });
}

void UIEditSkater::purchase() {
    UIDialog& dialog = *uiController->dialog;
    dialog.PutDialogLoading();
    // Every unpaid part is handed over first, and one save then covers them all. `dialog` refers
    // to the dialog object itself and not to a local copy, so the callbacks may run after this
    // method has returned, as long as that object and this editor live.
    for (const OutfitPart part : UnpaidParts(shown_)) DB::instance().GetItem(part.category, part.item);
    const auto saved = [this, &dialog] {
        showsPickPrice_ = false;
        showLook();
        uiController->uiHeader->ResetHeaderInfo();
        dialog.RemoveDialog();
    };
    DB::instance().GetItemSave(saved, [&dialog] { dialog.PutDialogOk(tr("cloud.failed")); });
}

void UIEditSkater::showLook() {
    SetAllSelector(look().avater->outfit());
}

}  // namespace velmora
