/*
 * Keeps the slots on screen and the trick queue in DB in step. setInfo fills the slots from the
 * queue and rebuilds the list of owned tricks. Tapping a slot selects it and opens the list;
 * tapping a bar puts that trick into the slot, after which the queue is rebuilt from the slots.
 * currentSelectIndex links these steps, since both the bar tap and the level purchase act on the
 * slot it names. Switching between automatic and manual changes only the display until SaveAM
 * stores it.
 */
#include "flow/tricks/ui_edit_trick.h"

#include "flow/tricks/ui_trick_row.h"
#include "flow/ui_controller.h"
#include "flow/ui_dialog.h"
#include "flow/ui_header.h"
#include "platform/storage/preferences.h"
#include "platform/text/texts.h"
#include "platform/ui/control.h"
#include "platform/ui/label.h"
#include "rider/skater.h"
#include "state/db.h"
#include "state/store/save_keys.h"

namespace velmora {
namespace {

constexpr float kBarPitch = 120;
constexpr float kShortestList = 800;
constexpr int kBarsInShortestList = 6;
constexpr int kLevelUpPricePerStar = 10;

DBTrick& Tricks() {
    return DB::instance().dbTrick;
}

void Fill(UITrickBox& box, const TrickInfo& trick) {
    box.SetInfo(trick, Tricks().GetLv(trick.ID, false));
}

void Fill(UITrickBar& bar, const TrickInfo& trick) {
    bar.SetInfo(trick, Tricks().GetLv(trick.ID, false), false);
}

const TrickInfo& TrickOf(const UITrickRow& row) {
    // The row must already show a known trick, as the result of the lookup is dereferenced
    // unchecked.
    return *Tricks().GetTrickInfo(row.TrickId);
}

bool CanBeQueued(const TrickInfo& trick) {
    using enum TrickInfo::TrickType;
    // The type is tested first, so the count is not looked up for excluded types. A count of zero
    // means that the trick is not owned.
    return trick.Type != OTHER && trick.Type != GRIND && Tricks().Tricks.at(trick.ID) > 0;
}

}  // namespace

void UIEditTrick::Init() {
    btnLvUp->onClick = [this] { askLevelUp(); };
    btnTglAuto->onClick = [this] { chooseMode(false); };
    btnTglManual->onClick = [this] { chooseMode(true); };
    btnHowOk->onClick = [this] { closeHowTo(); };
    btnHowOkDont->onClick = [this] {
        closeHowTo();
        // chooseMode reads this value, so the choice holds at once; the preference keeps it beyond
        // this run.
        DB::instance().DontShowManual = 1;
        prefs().setInt(save_key::kDontShowManual, 1);
        prefs().flush();
    };
    // tableTricks must hold a box for each queue slot by now, or at() throws.
    for (int slot = 0; slot < DBTrick::kQueueSlots; ++slot)
        tableTricks.at(slot)->ActTap = [this, slot] { tapSlot(slot); };
    initGachaPage();
}

void UIEditTrick::start() {
    // Shifts from the present position, so running it twice would move the panel twice.
    if (DB::instance().IsWide) RectOf(*goTrick).anchoredPosition.x -= DB::instance().WideMargin;
}

void UIEditTrick::ShowTrick(bool isshow) {
    // Filled before it is shown, so that old contents do not appear.
    if (isshow) setInfo();
    goTrick->setActive(isshow);
}

bool UIEditTrick::IsActive() const {
    return goTrick->activeSelf();
}

// Closes one panel per call, the first open one in this order.
bool UIEditTrick::IsCanBack() {
    if (goGacha->activeSelf()) {
        closeGachaPage();
    } else if (goInventory->activeSelf()) {
        showSelection(false);
    } else if (goHowManual->activeSelf()) {
        closeHowTo();
    } else {
        return true;
    }
    return false;
}

void UIEditTrick::setInfo() {
    closeGachaPage();
    goHowManual->setActive(false);
    showSelection(false);
    for (int slot = 0; slot < DBTrick::kQueueSlots; ++slot) Fill(*tableTricks.at(slot), *Tricks().GetTrickA(slot));
    showTotal();
    MakeList();
    // Calls showMode and not chooseMode, so opening the screen does not bring up the instructions.
    if (DB::instance().AutoManual == 1) showMode(true);
}

void UIEditTrick::showTotal() {
    int total = 0;
    // Adds up what the boxes hold, so it must run after they are filled.
    for (const Ref<UITrickBox>& box : tableTricks) total += box->ScoreAdded;
    txTotal->setText(std::to_string(total));
}

// The list of the tricks owned

void UIEditTrick::MakeList() {
    for (const Ref<UITrickBar>& bar : std::exchange(listUtbAir, {})) bar->object().destroy();
    for (const TrickInfo& trick : Tricks().TrickInfoes) {
        if (CanBeQueued(trick)) addBar(trick);
    }
    markQueuedBars();
    // Six bars fit the shortest list and each further one adds a pitch: nine bars give 800 + 3 *
    // 120 = 1160, four still give 800.
    const int furtherBars = std::max(static_cast<int>(listUtbAir.size()) - kBarsInShortestList, 0);
    RectOf(*goListContentAir).size.y = kShortestList + kBarPitch * static_cast<float>(furtherBars);
    showPrices();
}

void UIEditTrick::addBar(const TrickInfo& trick) {
    GameObject& row = app().scene().instantiate(UITrickBar::kTemplate, goListContentAir.get());
    row.setName(fmt::format("listUtbAir[{}]", listUtbAir.size()));
    auto& bar = row.require<UITrickBar>();
    Fill(bar, trick);
    // The handler keeps a reference to an element of TrickInfoes, so those elements must stay in
    // place as long as the bars exist.
    bar.ActTap = [this, &trick] { tapBar(trick); };
    listUtbAir.emplace_back(bar);
}

void UIEditTrick::markQueuedBars() {
    for (const Ref<UITrickBar>& bar : listUtbAir) {
        bar->SetOnList(std::ranges::count(Tricks().queueTrickA, bar->TrickId, &TrickInfo::ID) > 0);
    }
}

// Filling a slot

void UIEditTrick::tapSlot(int slot) {
    // A second tap on the selected slot closes the list and has the rider show the trick. With the
    // list closed, the same slot opens it again.
    if (goInventory->activeSelf() && slot == currentSelectIndex) {
        showSelection(false);
        uiController->skater->ShowTrick(tableTricks.at(slot)->MotionName);
    } else {
        ShowInventory(slot);
    }
}

void UIEditTrick::ShowInventory(int ind) {
    currentSelectIndex = ind;
    goHowManual->setActive(false);
    closeGachaPage();
    // One selector serves all the slots and is hung under the chosen one.
    traSelector->setParent(&tableTricks.at(ind)->object());
    showSelection(true);
}

void UIEditTrick::showSelection(bool isShown) {
    goInventory->setActive(isShown);
    traSelector->setActive(isShown);
    btnLvUp->object().setActive(isShown);
}

void UIEditTrick::tapBar(const TrickInfo& trick) {
    showSelection(false);
    uiController->skater->ShowTrick(trick.MotionName);
    // Choosing the trick that the slot already has only shows it.
    if (trick.ID == tableTricks.at(currentSelectIndex)->TrickId) return;

    placeInSelectedSlot(trick);
    showTotal();
    // Rebuilt whole from the boxes, in slot order, because a swap changes two slots.
    Tricks().queueTrickA.clear();
    for (const Ref<UITrickBox>& box : tableTricks) Tricks().queueTrickA.push_back(&TrickOf(*box));
    markQueuedBars();
}

// A trick stands in the queue once, so the slot that had it gets the displaced one.
void UIEditTrick::placeInSelectedSlot(const TrickInfo& trick) {
    UITrickBox& selected = *tableTricks.at(currentSelectIndex);
    const auto former = std::ranges::find(tableTricks, trick.ID, [](const auto& box) { return box->TrickId; });
    // With A in the selected slot and B in another, choosing B first puts A into the other slot,
    // then B into this one. The order matters, since the displaced trick is read from the selected
    // box. The plain hop is exempt and may fill several slots.
    if (trick.ID != DBTrick::kPlainHop && former != tableTricks.end()) Fill(**former, TrickOf(selected));
    Fill(selected, trick);
}

// Buying levels

void UIEditTrick::askLevelUp() {
    const TrickInfo& trick = TrickOf(*tableTricks.at(currentSelectIndex));
    UIDialog& dialog = *uiController->dialog;
    if (Tricks().GetLv(trick.ID, false) >= DBTrick::kMaxLevel) {
        dialog.PutDialogOk(tr("trick.levelUp.atMaximum"));
    } else if (trick.ID == DBTrick::kPlainHop) {
        dialog.PutDialogOk(tr("trick.levelUp.impossible"));
    } else {
        // The price depends on the stars and not on the present level: three stars cost 30, and
        // the purchase goes straight to the highest level.
        const int price = trick.Star * kLevelUpPricePerStar;
        dialog.ask(tr("trick.levelUp.ask", price), [this, &trick, price] { buyLevelUp(trick, price); });
    }
}

void UIEditTrick::buyLevelUp(const TrickInfo& trick, int price) {
    if (DB::instance().GetTotalX() < price) {
        uiController->dialog->ShortX();
        return;
    }
    // The level is raised only in the callback for a successful payment; the other one just
    // reports the failure.
    DB::instance().PayX(
        price, true, [this, &trick] { raiseToMaximum(trick); },
        [this] { uiController->dialog->PutDialogOk(tr("cloud.failed")); });
}

void UIEditTrick::raiseToMaximum(const TrickInfo& trick) {
    // Comes first, because Fill reads the level from the trick data. The slot, the bar and the
    // total show copies, so each is refreshed afterwards.
    Tricks().ToLvMax(trick.ID);
    Fill(*tableTricks.at(currentSelectIndex), trick);
    for (const Ref<UITrickBar>& bar : listUtbAir) {
        if (bar->TrickId == trick.ID) Fill(*bar, trick);
    }
    showTotal();
    uiController->uiHeader->ResetHeaderInfo();
}

// Automatic or manual selection

void UIEditTrick::showMode(bool isManual) {
    goAuto->setActive(!isManual);
    goManual->setActive(isManual);
    goTglBgAuto->setActive(isManual);
    goTglBgManual->setActive(!isManual);
}

void UIEditTrick::chooseMode(bool isManual) {
    // goManual's active state is the record of the mode on show, which SaveAM reads too. Tapping
    // the current mode changes nothing.
    if (goManual->activeSelf() == isManual) return;
    showMode(isManual);
    goHowManual->setActive(false);
    showSelection(false);
    if (isManual && DB::instance().DontShowManual == 0) openHowTo();
}

void UIEditTrick::openHowTo() {
    // Every language but Japanese gets the English instructions.
    const bool isJapanese = DB::instance().Lang == "ja";
    goHowManual->setActive(true);
    goTxHowJp->setActive(isJapanese);
    goTxHowEn->setActive(!isJapanese);
}

void UIEditTrick::closeHowTo() {
    goHowManual->setActive(false);
}

void UIEditTrick::SaveAM() {
    const int mode = goManual->activeSelf() ? 1 : 0;
    // Switching there and back stores nothing.
    if (mode != DB::instance().AutoManual) DB::instance().SwitchAutoManual(mode);
}

}  // namespace velmora
