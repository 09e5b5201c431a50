/*
 * Builds the stage on which drawn tricks are shown: a card for one trick, a button over the whole
 * screen, an OK button for the card and a popup with a table of results. All four parts start
 * hidden on an active canvas, and UIGacha holds a reference to each so that it can show them in
 * turn.
 */
#include "content/screens/kit.h"
#include "content/screens/trick_rows.h"
#include "content/screens/trick_screen.h"
#include "flow/tricks/ui_gacha.h"
#include "flow/tricks/ui_trick_row.h"
#include "flow/ui_controller.h"
#include "state/db_trick.h"

namespace velmora {
namespace {

using namespace kit;
using namespace theme;

/// The camera keeps the rider to the right of the card.
constexpr float kCardWidth = 720;
// Measured from the screen's centre: a card 720 wide reaches from -840 to -120. The tap prompt and
// the OK button use the same value to stay in line with it.
constexpr float kCardX = -480;

Node TrickCard(UIGacha& stage) {
    // The count at the end stands 70 above the card's top edge, where no panel lies behind it,
    // hence the outline.
    return Board({Text().textSize(72).color(kCoin).as(stage.txStar), Text().textSize(76).as(stage.txTrick), Divider(),
                  Row({Text().textSize(64).color(kAccent).as(stage.txScore), Phrase("gacha.points").color(kMuted)})
                      .justify(0.5f),
                  Row({Icon(icons::kTrendingUp, 44), Phrase("gacha.duplicate")})
                      .textColor(kEx)
                      .justify(0.5f)
                      .as(stage.goTxDuplicate),
                  Text().textSize(44).at(kTop, {0, -70}).outlined().as(stage.txCount)})
        .border(5, kAccent)
        .padding(44)
        .width(kCardWidth)
        .at(kCentre, {kCardX, -40});
}

Node TapAnywhere() {
    // The transparent box is the button and fills the screen; the pill only shows where to look.
    return Tappable(Box(kClear, {Pill({Icon(icons::kArrowUpward, 64).color(kAccent), Title("gacha.tap")})
                                     .color(kPanel)
                                     .padding(48, 24)
                                     .at(kCentre, {kCardX, 0})}))
        .fill();
}

Node Results(UIGacha& stage) {
    Nodes cells;
    // Bars are made once for the largest draw, so a smaller one leaves some unused. The OK button
    // is one more cell of the same grid: five bars and the button would fill three rows of two.
    for (int i = 0; i < DBTrick::kLargestDraw; ++i) cells.push_back(TrickBar().into(stage.resultBars, "resultBars"));
    cells.push_back(MainButton("common.ok").as(stage.btnOkResult, "btnOkResult"));
    return Scrim(
        {Board({Heading(icons::kCasino, "gacha.result"), Grid(2, std::move(cells)).gap(14)}).width(1320).at(kCentre)});
}

}  // namespace

UIGacha& BuildGachaScreen(Scene& scene, UIController& hub) {
    GameObject& canvas = NewCanvas(scene, "GachaUI", Depth::Screens);
    auto& stage = canvas.add<UIGacha>();
    stage.uiController = hub;
    Group({TrickCard(stage).hidden().as(stage.goCard), TapAnywhere().hidden().as(stage.btnTap, "btnTap"),
           MainButton("common.ok")
               .width(kCardWidth)
               .at(kCentre, {kCardX, 320})
               .hidden()
               .as(stage.btnOkSingle, "btnOkSingle"),
           Results(stage).hidden().as(stage.goResult)})
        .fill()
        .build(canvas);
    return stage;
}

}  // namespace velmora
