/*
 * Builds the exchange panel: the balance, two offers, a video button and a hint on one side board.
 * The goods come from UIEx's constants, while the balance and both prices are empty labels whose
 * references go to UIEx for filling.
 */
#include "content/screens/common_screens.h"
#include "content/screens/kit.h"
#include "flow/ui_controller.h"
#include "flow/ui_ex.h"

namespace velmora {
namespace {

using namespace kit;
using namespace theme;

// Takes the button as a Node of its own, so the caller can attach the reference and name first;
// the card only sets its width.
Node Offer(Currency currency, const std::string& goods, Node buy) {
    return Card({CurrencyMark(currency, 140), Text(goods).textSize(56), std::move(buy.width(340))})
        .column(kGap)
        .align(0.5f)
        .padding(32, 36);
}

Node PriceKey(Ref<Label>& price) {
    return MainKey({Text().textSize(44).as(price)});
}

}  // namespace

UIEx& BuildExchange(Scene& scene, UIController& hub) {
    GameObject& canvas = NewCanvas(scene, "Exchange", Depth::Screens);
    auto& exchange = canvas.add<UIEx>();
    exchange.uiController = hub;
    SideBoard(
        {Row({Heading(icons::kSwapHoriz, "exchange.title").grow(),
              Pill({Text().textSize(44).color(kEx).as(exchange.txEx)}).color(kSunken)}),
         Grid(2, {Offer(Currency::Coin, std::to_string(UIEx::kCoinsOffered) + " COIN",
                        PriceKey(exchange.txExCoin).as(exchange.btnExCoin, "btnExCoin")),
                  Offer(Currency::X, "X " + std::to_string(UIEx::kXOffered),
                        PriceKey(exchange.txExX).as(exchange.btnExX, "btnExX"))})
             .gap(28),
         PlainKey({Icon(icons::kVideocam).color(kEx), Phrase("exchange.video")}).as(exchange.btnAddEx, "btnAddEx"),
         Note("exchange.hint")})
        .build(canvas);
    // The whole canvas is switched off, so whoever opens the panel must activate the canvas.
    canvas.setActive(false);
    return exchange;
}

}  // namespace velmora
