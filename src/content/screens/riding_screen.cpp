/*
 * Builds what is seen while riding, on two canvases: one for scores, notices, buttons, players and
 * the how-to, and one for the sticks. Both start inactive and have to be switched on separately.
 * The references are shared out between the UISkate, which is returned, and the UIController,
 * which gets the menu button, the group of the whole display and the rectangles of the sticks.
 * Most texts are left empty here, and their plates hidden, until UISkate has something to show.
 */
#include "content/screens/common_screens.h"
#include "content/screens/riding_parts.h"
#include "flow/ui_controller.h"
#include "flow/ui_skate.h"

namespace velmora {
namespace {

using namespace kit;
using namespace theme;

constexpr Vec2 kScoreAlone{kMargin + 12, 150};
// The player list starts at 32 and its bars are 280 wide, so they end at 312 and the bubbles start
// at 322. A score at 640 clears the bars.
constexpr Vec2 kScoreBesidePlayers{640, 150};

// Plates lie over the ride and are untouchable, so a finger that lands on one still reaches what
// is below. Callers may override the colour, padding and direction set here.
Node Plate(Nodes content) {
    return Box(kPanel.withAlpha(0.75f), std::move(content)).untouchable().row(12).padding(25, 6);
}

Node JumpTexts(UISkate& display) {
    // The pill sits in the score's row but outside its plate, so the two can be shown
    // independently.
    const Node smooth = Pill({Icon(icons::kBolt, 34), Phrase("ride.smooth").textSize(30)})
                            .color(kGood)
                            .textColor(kOnAccent)
                            .as(display.goSmooth)
                            .hidden();
    return Column({Row({Plate({Text().textSize(84).as(display.txScore)}).padding(40, 0).as(display.goScore).hidden(),
                        smooth}),
                   Plate({Text().textSize(42).as(display.txTrick)}).as(display.goBgTrickName).hidden(),
                   Plate({Text().textSize(30).color(kAccent).as(display.txTrickNext)})
                       .as(display.goBgTrickNameNext)
                       .hidden()})
        .gap(10)
        .align(0);
}

Node LevelUp(UISkate& display) {
    // Describes one change as the old value, an arrow and the new value. It is used twice, for the
    // level and for the score that comes with it.
    const auto rise = [](Ref<Label>& before, Ref<Label>& after) {
        return Row({Text().color(kMuted).as(before), Icon(icons::kArrowForward, 34), Text().color(kGood).as(after)})
            .gap(10);
    };
    return Plate(
               {Phrase("ride.levelUp").textSize(kSmallText).color(kAccent), Text().textSize(42).as(display.txLvTrick),
                Row({rise(display.txLvBefor, display.txLvAfter), rise(display.txLvScoreBefor, display.txLvScoreAfter)})
                    .gap(48)})
        .color(kPanel)
        .column(0)
        .align(0.5f)
        .padding(40, 18);
}

Node Notices(UISkate& display) {
    // The three notices share one centred column but are bound and hidden one by one, so more than
    // one can show at a time without overlapping.
    return Column(
               {Plate({Icon(icons::kFlag, 56).color(kAccent), Text().textSize(64).minWidth(160).as(display.txScoreMis)})
                    .as(display.goScoreMis)
                    .hidden(),
                Plate({Text().textSize(64).color(kEx).as(display.txEx),
                       Text().textSize(kSmallText).as(display.txExDetail)})
                    .color(kPanel)
                    .column(0)
                    .padding(48, 16)
                    .as(display.goEx)
                    .hidden(),
                LevelUp(display).as(display.goLv).hidden()})
        .gap(12)
        .align(0.5f);
}

// Icon above caption in a fixed size, so that a longer translation does not shift the neighbouring
// buttons. Four of them with three gaps take 4 * 116 + 3 * 12 = 500.
Node ModeButton(const char* icon, std::string key) {
    return Tappable(Box(kGlass, {Icon(icon, 50), Phrase(std::move(key)).textSize(20)}))
        .border(3, kText.withAlpha(0.3f))
        .radius(28)
        .column(0)
        .justify(0.5f)
        .padding(8)
        .size(116, 112);
}

// The return button's group moves as one on a wide screen.
Node Buttons(UISkate& display) {
    // The heights on the right are stacked by hand. The trick stick starts 70 above the bottom and
    // is 320 high, so it ends at 390; the mode buttons start at 420 and end at 532, and the hint
    // starts at 548. Changing one of these means checking the others. At the top, -32 - 104 - 20 =
    // -156 leaves the corner to the menu button.
    return Group({
        IconButton(icons::kReplay).at(kTopRight, {-kMargin - kTarget - kGap, 24}).as(display.btnReturn, "btnReturn"),
        Row({ModeButton(icons::kDirectionsRun, "ride.run").as(display.btnRun, "btnRun"),
             ModeButton(icons::kAirlineSeatFlat, "ride.coffin").as(display.btnCoffin, "btnCoffin"),
             ModeButton(icons::kNorthEast, "ride.manual").as(display.btnTailManual, "btnTailManual"),
             ModeButton(icons::kSouthEast, "ride.noseManual").as(display.btnNoseManual, "btnNoseManual"),
             MainKey({Icon(icons::kElectricScooter), Phrase("ride.back")})
                 .as(display.btnSkateBack, "btnSkateBack")
                 .hidden()})
            .gap(12)
            .at(kBottomRight, {-kMargin, -420}),
        MainKey({Icon(icons::kHelp), Phrase("howto.open")})
            .at(kTopRight, {-kMargin, 150})
            .as(display.btnHowto, "btnHowto")
            .hidden(),
        SpinHint().at(kBottomRight, {-kMargin, -548}).as(display.goHowOllie).hidden(),
    });
}

}  // namespace

UISkate& BuildRidingDisplay(Scene& scene, UIController& hub) {
    GameObject& canvas = NewCanvas(scene, "CanvasSkate", Depth::Riding);
    auto& display = canvas.add<UISkate>();
    // The first two groups are empty and only mark places: rectPosScoreDef where the score stands
    // alone, rectPosScoreMul where it stands beside the player list. The score itself starts at
    // the first of them.
    Group({Group().at(kTopLeft, kScoreAlone).as(display.rectPosScoreDef),
           Group().at(kTopLeft, kScoreBesidePlayers).as(display.rectPosScoreMul),
           JumpTexts(display).at(kTopLeft, kScoreAlone).as(display.rectAllScore), Notices(display).at(kTop, {0, 24}),
           Buttons(display).fill(), IconButton(icons::kMenu).at(kTopRight, {-kMargin, 24}).as(hub.BtnMenu, "BtnMenu"),
           PlayerList(display).at(kTopLeft, {kMargin, 150}), ChatInput(display).as(display.GoInputChat).hidden(),
           HowTo(display).as(display.goHowto).hidden()})
        .fill()
        .as(hub.goUiOnSkate, "SkateUI")
        .build(canvas);
    // The canvas is switched off after everything on it has been built and bound.
    canvas.setActive(false);

    GameObject& sticks = NewCanvas(scene, "CanvasJoy", Depth::Sticks);
    // The sticks are bound to the same UISkate although they stand on another canvas, so hiding
    // the display leaves them as they are.
    for (const Node& stick : Sticks(display, hub)) stick.build(sticks);
    sticks.setActive(false);
    return display;
}

}  // namespace velmora
