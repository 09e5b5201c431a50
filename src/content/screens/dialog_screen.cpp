/*
 * Builds one canvas with three popups: a question box, a list of coin offers and a review prompt.
 * Each popup is described as a Node whose references point into the UIDialog, and building the
 * Node fills them. The component must therefore be on the canvas before the popups are described.
 */
#include "content/screens/common_screens.h"
#include "content/screens/kit.h"
#include "flow/ui_controller.h"
#include "flow/ui_dialog.h"

namespace velmora {
namespace {

using namespace kit;

// The row has room for No and Yes together, 320 + 32 + 320 = 672 of the 1060 - 2 * 64 = 932 inside
// the padding, or for OK alone. All three would need 1104.
Node MessageBox(UIDialog& dialog) {
    return Scrim({Board({Icon(icons::kAutorenew, 84).color(theme::kAccent).as(dialog.goSpinner),
                         Text().textSize(42).wrap().as(dialog.txQuestion),
                         Row({TextButton("common.no").width(320).as(dialog.btnNo, "btnNo"),
                              MainButton("common.yes").width(320).as(dialog.btnYes, "btnYes"),
                              MainButton("common.ok").width(400).as(dialog.btnOk, "btnOk")})
                             .gap(32)})
                      .align(0.5f)
                      .gap(44)
                      .padding(64, 60)
                      .width(1060)});
}

// The price is an integer division, so a remainder would be dropped: the amount should be a
// multiple of kCoinsPerX. An amount of 500 names its button btnCoin500.
Node CoinOffer(int coins, Ref<Button>& button) {
    return PlainKey({CurrencyMark(Currency::Coin, 60), Text(std::to_string(coins)).textSize(48).left().grow(),
                     Pill({CurrencyMark(Currency::X, 40), Text(std::to_string(coins / kCoinsPerX))})})
        .height(140)
        .as(button, "btnCoin" + std::to_string(coins));
}

Node CoinPanel(UIDialog& dialog) {
    // The dialog receives only the buttons, not the amounts, so each amount must agree with the
    // reference beside it.
    return Scrim({Board({Row({CurrencyMark(Currency::Coin, 60), Title("dialog.coinTitle").left().grow(),
                              IconButton(icons::kClose).as(dialog.btnCoinBack, "btnCoinBack")}),
                         Grid(2, {CoinOffer(100, dialog.btnCoin100), CoinOffer(500, dialog.btnCoin500),
                                  CoinOffer(1000, dialog.btnCoin1000), CoinOffer(3000, dialog.btnCoin3000)})
                             .gap(28),
                         Note("dialog.coinHint")})
                      .gap(32)
                      .width(1120)});
}

Node ReviewPrompt(UIDialog& dialog) {
    // The five stars are copies of one Node, and each copy builds an object of its own.
    return Scrim({Board({Row(Nodes(5, Icon(icons::kStar, 72).color(theme::kAccent))).gap(4), Title("dialog.review1"),
                         Phrase("dialog.review2").regular().wrap(),
                         Row({TextButton("dialog.reviewNo").width(320).as(dialog.btnReviewNo, "btnReviewNo"),
                              MainButton("dialog.reviewYes").width(320).as(dialog.btnReviewYes, "btnReviewYes")})})
                      .align(0.5f)
                      .gap(28)
                      .padding(56)
                      .width(1060)});
}

}  // namespace

UIDialog& BuildDialog(Scene& scene, UIController& hub) {
    GameObject& canvas = NewCanvas(scene, "Dialog", Depth::Dialog);
    auto& dialog = canvas.add<UIDialog>();
    dialog.uiController = hub;
    // The canvas stays active and the popups are hidden one by one, so each can be shown without
    // the others.
    ReviewPrompt(dialog).as(dialog.goReview).hidden().build(canvas);
    CoinPanel(dialog).as(dialog.goXtoCoin).hidden().build(canvas);
    MessageBox(dialog).as(dialog.goDialog).hidden().build(canvas);
    return dialog;
}

}  // namespace velmora
