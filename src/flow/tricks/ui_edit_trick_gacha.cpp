/*
 * Wires the gacha page of the trick setup, swaps it with the trick table, lists the odds and
 * passes a draw with its price to the controller. The size of the air list decides between the two
 * price sets. Labels and draws both go through priceOf, but the labels hold the text of the last
 * showPrices call, so that call has to follow a change of the list.
 */
#include "flow/tricks/ui_edit_trick.h"
#include "flow/ui_controller.h"
#include "platform/rooms/room_client.h"
#include "platform/text/texts.h"
#include "platform/ui/control.h"
#include "platform/ui/label.h"
#include "state/db.h"

namespace velmora {
namespace {

struct DrawPrices {
    int single;
    int eleven;
};
constexpr DrawPrices kWelcomePrices{0, 90};
constexpr DrawPrices kPrices{10, 100};
/// A new player's three air tricks and the plain hop.
constexpr std::size_t kStartingBars = 4;
constexpr float kLeaveRoomSeconds = 0.5f;

std::string OddsList() {
    std::string text;
    int stars = 0;
    // Takes the entries in front of the plain hop. A heading is written when the star differs from
    // the trick before, so tricks of equal stars must stand together in the table or their heading
    // repeats.
    for (const TrickInfo& trick : std::span(DB::instance().dbTrick.TrickInfoes).first(DBTrick::kPlainHop)) {
        if (std::exchange(stars, trick.Star) != trick.Star) text += fmt::format("★{}\n", stars);
        // DrawChance is a fraction: 0.015 is listed as 1.50%.
        text += fmt::format("{:.2f}%   {}\n", DBTrick::DrawChance(trick.ID) * 100, trick.Name);
    }
    return text;
}

std::string PriceLabel(int price) {
    return price == 0 ? tr("gacha.free") : tr("gacha.price", price);
}

}  // namespace

void UIEditTrick::initGachaPage() {
    btnNewTrick->onClick = [this] { ShowGachaPage(); };
    btnGet1->onClick = [this] { requestDraw(1); };
    btnGet11->onClick = [this] { requestDraw(DBTrick::kLargestDraw); };
    for (const bool opens : {true, false}) {
        (opens ? btnGachaData : btnGachaDataX)->onClick = [this, opens] { showOdds(opens); };
    }
    txGachaList->setText(OddsList());
}

void UIEditTrick::ShowGachaPage() {
    goGacha->setActive(true);
    goTable->setActive(false);
    goHowManual->setActive(false);
    showSelection(false);
}

void UIEditTrick::closeGachaPage() {
    // Closing the odds first means the page reopens with the list hidden and the opening button in
    // place.
    showOdds(false);
    goGacha->setActive(false);
    goTable->setActive(true);
}

void UIEditTrick::showOdds(bool isShown) {
    goGachaList->setActive(isShown);
    btnGachaData->object().setActive(!isShown);
    btnGachaDataX->object().setActive(isShown);
}

int UIEditTrick::priceOf(int draws) const {
    // Exactly four bars give the welcome prices, 0 and 90; with a fifth bar they are 10 and 100.
    const DrawPrices& prices = listUtbAir.size() == kStartingBars ? kWelcomePrices : kPrices;
    return draws == 1 ? prices.single : prices.eleven;
}

void UIEditTrick::showPrices() {
    txGet1X->setText(PriceLabel(priceOf(1)));
    txGet11X->setText(PriceLabel(priceOf(DBTrick::kLargestDraw)));
}

void UIEditTrick::requestDraw(int draws) {
    // The price is worked out when this runs, not at the tap, so a draw delayed by leaving a room
    // uses the list as it is then.
    const Action startGacha = [this, draws] { uiController->StartGacha(draws, priceOf(draws)); };
    if (!roomClient().inRoom()) return startGacha();
    // The action is captured by copy because it runs after requestDraw has returned.
    uiController->outsideRoom([this, startGacha] { invoke("startGacha", kLeaveRoomSeconds, startGacha); });
}

}  // namespace velmora
