/*
 * Sells coins and X for EX on the exchange screen. The two prices rise separately, each with its
 * own purchase count in DB. Both buttons end in exchange(), which refuses when the EX falls short
 * and otherwise shows the loading box, credits the goods and saves.
 */
#include "flow/ui_ex.h"

#include "flow/ui_controller.h"
#include "flow/ui_dialog.h"
#include "flow/ui_header.h"
#include "flow/ui_main_menu.h"
#include "platform/text/texts.h"
#include "platform/ui/control.h"
#include "platform/ui/label.h"
#include "state/connect.h"
#include "state/db.h"

namespace velmora {
namespace {

// The price rises in a straight line: 150 for the first exchange, 200 after one, 300 after three.
int PriceAfter(int exchanges) {
    constexpr int kFirstPrice = 150;
    constexpr int kRise = 50;
    return kFirstPrice + kRise * exchanges;
}

}  // namespace

void UIEx::awake() {
    btnExCoin->onClick = [this] { toChangeCoin(); };
    btnExX->onClick = [this] { toChangeX(); };
    btnAddEx->onClick = [this] { uiController->ReqAdMovie(); };
}

void UIEx::start() {
    SetExNum(false);
    setPrice();
}

void UIEx::SetExNum(bool isForceHideBtn) {
    txEx->setText(tr("exchange.amount", DB::instance().CurrentEx));
    btnAddEx->object().setActive(!isForceHideBtn && UIController::IsEnableAdBtn());
}

// The prices are kept in fields, so exchange() charges what the labels show. They have to be set
// again whenever a purchase count changes.
void UIEx::setPrice() {
    priceCoin = PriceAfter(DB::instance().CountShopCoin);
    priceX = PriceAfter(DB::instance().CountShopX);
    txExCoin->setText(tr("exchange.amount", priceCoin));
    txExX->setText(tr("exchange.amount", priceX));
}

void UIEx::toChangeCoin() {
    const auto gain = [] { DB::instance().FluctCoin(kCoinsOffered, false); };
    exchange(DB::kExchangeForCoin, priceCoin, gain, "exchange.gotCoins");
}

void UIEx::toChangeX() {
    const auto gain = [] { DB::instance().AddX(kXOffered, true); };
    exchange(DB::kExchangeForX, priceX, gain, "exchange.gotX");
}

void UIEx::exchange(int kind, int price, const Action& gain, std::string_view messageKey) {
    DB& db = DB::instance();
    UIDialog& dialog = *uiController->dialog;
    // Having exactly the price is enough. With too little EX the exchange ends before any balance
    // is touched.
    if (db.CurrentEx < price) {
        dialog.PutDialogOk(tr("exchange.shortEx"));
        return;
    }
    dialog.PutDialogLoading();
    gain();
    const auto pay = [&] {
        db.AddExNum(-price);
        db.SaveAddPayer(kind);
        SetExNum(false);
        setPrice();
        uiController->uiMainMenu->SetExOnBtn();
        uiController->uiHeader->ResetHeaderInfo();
        dialog.PutDialogOk(tr(messageKey));
    };
    db.connect->SaveChangeParam(pay, {});
}

}  // namespace velmora
