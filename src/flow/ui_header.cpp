/*
 * Shows the name and balances, lets the player rename themselves in place, and turns X into coins.
 * A name button swaps itself for the input field, and endEdit() swaps back and stores the name if
 * it passes the check. Coin purchases go through the dialog's coin panel, which hands the
 * confirmed amount to exchangeCoins(). The labels are copies of DB values, so ResetHeaderInfo()
 * has to follow a change of them.
 */
#include "flow/ui_header.h"

#include <algorithm>

#include <utf8.h>

#include "flow/ui_controller.h"
#include "flow/ui_dialog.h"
#include "park/editor/ui_edit_park.h"
#include "platform/text/texts.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "state/connect.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr int kLongestName = 30;

/// What is wrong with a display name; empty for a good one.
std::string NameProblem(const std::string& name) {
    if (name.empty()) return tr("header.nameEmpty");
    // Counts code points, not bytes: 33 characters give an excess of 3, which the message quotes.
    const auto excess = utf8::distance(name.begin(), name.end()) - kLongestName;
    if (excess > 0) return tr("header.nameTooLong", excess);
    const auto isAllowed = [](unsigned char c) {
        // Goes byte by byte, so any character outside ASCII is refused. The test for 128 comes
        // first to keep such bytes from std::isalnum, whose answer for them depends on the locale.
        return (c < 128 && std::isalnum(c)) || c == '.' || c == '-' || c == '_';
    };
    if (std::ranges::all_of(name, isAllowed)) return "";
    LogInfo(name);
    return tr("header.nameCharacters");
}

}  // namespace

void UIHeader::start() {
    // Adds to the position, so it must run only once.
    RectOf(*btnNameBase->object().parent()).anchoredPosition.x += DB::instance().WideMargin / 2;
}

void UIHeader::Init() {
    btnName->onClick = btnNameBase->onClick = [this] { changeName(); };
    btnAddCoin->onClick = [this] { ShowAddCoin(); };
    inputName->onEndEdit = [this](const std::string& name) { endEdit(name); };
    ResetHeaderInfo();
}

void UIHeader::ShowHeader(bool isShow) {
    if (isShow) ResetHeaderInfo();
    // An edit in progress is ended while the field is still active, before the header goes.
    if (!isShow) inputName->endEdit();
    goHeader->setActive(isShow);
}

void UIHeader::ShowNameBtn(bool isShow) {
    btnName->object().setActive(isShow);
}

void UIHeader::ResetHeaderInfo() {
    const DB& db = DB::instance();
    txName->setText(db.UserDisplayName);
    txX->setText(std::to_string(db.GetTotalX()));
    txCoin->setText(std::to_string(db.CurrentCoin));
}

void UIHeader::ShowAddCoin() {
    // Set at each opening, because the panel calls whichever handler ActCoin holds.
    uiController->dialog->ActCoin = [this](int coins) { exchangeCoins(coins); };
    uiController->dialog->PutDialogCoin();
}

void UIHeader::changeName() {
    ShowNameBtn(false);
    btnNameBase->object().setActive(false);
    inputName->object().setActive(true);
    inputName->setText(DB::instance().UserDisplayName);
    inputName->focus();
}

void UIHeader::endEdit(const std::string& name) {
    inputName->object().setActive(false);
    btnNameBase->object().setActive(true);
    // The field is closed whatever the name is like. This button returns only in the outfit
    // editor, the one screen that shows it.
    ShowNameBtn(uiController->IsOnEditSkater());
    // A refused name changes neither DB nor the label, so the old one stays.
    if (const std::string problem = NameProblem(name); !problem.empty())
        return uiController->dialog->PutDialogOk(problem);
    DB::instance().ChangeName(name);
    ResetHeaderInfo();
}

void UIHeader::exchangeCoins(int coins) {
    DB& db = DB::instance();
    UIDialog& dialog = *uiController->dialog;
    // At 10 coins per X, 500 coins cost 50 X.
    const int price = coins / kCoinsPerX;
    if (db.GetTotalX() < price) return dialog.ShortX();
    dialog.PutDialogLoading();
    db.FluctCoin(coins, false);
    db.PayX(price, false);
    const auto report = [&, this] {
        dialog.PutDialogOk(tr("header.gotCoins", coins));
        ResetHeaderInfo();
        uiController->uiEditPark->ResetHeaderCoin();
    };
    db.connect->SaveChangeParam(report, {});
}

}  // namespace velmora
