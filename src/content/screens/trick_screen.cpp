/*
 * Describes the trick setup and its gacha pages as a tree of nodes and ties the ones that change
 * later to fields of one UIEditTrick. Small functions return nodes, larger ones nest them, and
 * BuildTrickScreen puts the five pages into one group and builds it on the canvas. The pages share
 * two places: the table or the gacha page at the right edge, and a list or the how-to just left of
 * it. What is hidden here is the state the screen starts in.
 */
#include "content/screens/trick_screen.h"

#include "content/screens/kit.h"
#include "content/screens/trick_rows.h"
#include "flow/tricks/ui_edit_trick.h"
#include "flow/tricks/ui_trick_row.h"
#include "flow/ui_controller.h"
#include "state/db_trick.h"

namespace velmora {
namespace {

using namespace kit;
using namespace theme;

constexpr float kPageWidth = 750;
// What the insets of the outer group in BuildTrickScreen leave of a height of 1080, so the two
// must change together.
constexpr float kPageHeight = 1080 - kHeaderHeight - kMargin;
/// Narrow, so that the rider who shows the chosen trick stays in view.
constexpr float kListWidth = 530;
constexpr float kSlotGap = 12;
// Room for four rows. With the two columns of SlotGrid that is eight cells, so a longer queue
// needs more rows here.
constexpr float kSlotsHeight = 4 * kTarget + 3 * kSlotGap;
constexpr float kToggleHeight = 84;
constexpr float kNoteHeight = 44;
constexpr float kDegreesPerSlot = 360.0f / DBTrick::kQueueSlots;

/// The table, or what takes its place. The rider shows the tricks to the left of it.
Node Page(Nodes children) {
    return Board(std::move(children)).gap(14).padding(30).size(kPageWidth, kPageHeight).at(kMidRight);
}

// The list takes the height that the heading leaves. The offset of -750 - 12 = -762 puts the right
// edge of the board one gap left of the page. HowTo sits at the same place, so only one of these
// boards can be shown at a time.
Node SideList(Node heading, Node list) {
    return Board({std::move(heading), list.grow()})
        .padding(30)
        .size(kListWidth, kPageHeight)
        .at(kMidRight, {-kPageWidth - kSlotGap, 0});
}

// Asks `cell` for each slot in ascending order. Boxes, numbers and arrows all go through here with
// the same size and anchor, which is what makes the marks fall on the boxes they belong to.
Node SlotGrid(const std::function<Node(int slot)>& cell) {
    Nodes cells;
    for (int slot = 0; slot < DBTrick::kQueueSlots; ++slot) cells.push_back(cell(slot).height(kTarget));
    return Grid(2, std::move(cells)).gap(kSlotGap).at(kBottom).spanWidth().height(kSlotsHeight);
}

/// Lies over the slots and tells how each is reached in one selection mode.
Node ModePanel(std::string noteKey, const std::function<Node(int slot)>& mark) {
    // The note has the top and the grid the bottom, and the height set in Slots leaves one gap
    // between them. `mark` may be captured by reference because SlotGrid calls the cell before it
    // returns.
    return Group({Note(std::move(noteKey)).at(kTop).spanWidth().height(kNoteHeight), SlotGrid([&mark](int slot) {
                      return Group({Group({mark(slot).color(kMuted)}).size(48, 48).at(kMidLeft, {14, 0})});
                  })})
        .fill();
}

Node Slots(UIEditTrick& screen) {
    const auto number = [](int slot) { return Text(std::to_string(slot + 1)).textSize(40); };
    const auto arrow = [](int slot) {
        // Slot 0 keeps the upward arrow and each further slot turns it by one more step: with
        // eight slots a step is 45 degrees, and slot 2 is turned by 90.
        return Icon(icons::kArrowUpward, 44).layout([slot](RectTransform& rect) {
            rect.rotation = kDegreesPerSlot * static_cast<float>(slot);
        });
    };
    // The layers share one area: the boxes, a panel for each mode, and the highlight. The
    // automatic panel starts visible and the manual one hidden, which must agree with the covers
    // of the toggles in Table. The boxes ignore their index and differ only by the order in which
    // they are asked for.
    return Group({SlotGrid([&screen](int) { return TrickBox().into(screen.tableTricks, "tableTricks"); }),
                  ModePanel("trick.auto.note", number).as(screen.goAuto),
                  ModePanel("trick.manual.note", arrow).hidden().as(screen.goManual),
                  Highlight().hidden().as(screen.traSelector)})
        .height(kNoteHeight + kSlotGap + kSlotsHeight);
}

/// Lit, unless `cover` is laid over it.
Node Toggle(const std::string& key, Node cover) {
    // The phrase is there twice, once on the lit box and once inside the cover, so showing or
    // hiding the cover changes the background and the text colour together.
    return Tappable(Box(kText, {Phrase(key).color(kOnAccent).fill(), cover.with({Phrase(key).color(kMuted).fill()})}))
        .height(kToggleHeight)
        .grow();
}

Node Table(UIEditTrick& screen) {
    // Makes a new node for each toggle. The inset of -1 lets the cover reach just past the lit
    // box, so that no bright edge is left around it.
    const auto cover = [] { return Box(kRaised * 0.6f).fill(-1); };
    return Page(
        {Row({Heading(icons::kElectricScooter, "trick.title").grow(),
              Phrase("trick.total").textSize(kSmallText).color(kMuted),
              Text().textSize(kTitleText).color(kAccent).as(screen.txTotal)}),
         Row({Toggle("trick.auto", cover().hidden().as(screen.goTglBgAuto)).as(screen.btnTglAuto, "btnTglAuto"),
              Toggle("trick.manual", cover().as(screen.goTglBgManual)).as(screen.btnTglManual, "btnTglManual")})
             .gap(kSlotGap),
         Slots(screen), Spacer(),
         Row({PlainKey({Icon(icons::kTrendingUp), Phrase("trick.levelUp")})
                  .padding(8, 0)
                  .grow()
                  .hidden()
                  .as(screen.btnLvUp, "btnLvUp"),
              MainKey({Icon(icons::kCasino), Phrase("trick.new")}).grow().as(screen.btnNewTrick, "btnNewTrick")})
             .gap(kSlotGap)});
}

Node Inventory(UIEditTrick& screen) {
    return SideList(Phrase("trick.owned").left(), Scroll(Column().gap(kSlotGap).as(screen.goListContentAir)));
}

// The price has no text yet; its label is tied to `price`, so that each button fills a different
// field of the screen.
Node DrawButton(std::string key, Node stars, Ref<Label>& price) {
    return Tappable(
               Box(kRaised, {stars.color(kCoin), Title(std::move(key)),
                             Box(kAccent, {Text().textSize(48).color(kOnAccent).fill().as(price)}).height(kTarget)}))
        .border(2, kHairline)
        .radius(kPanelRadius)
        .column(28)
        .justify(0.5f)
        .padding(24)
        .height(460)
        .grow();
}

// Both star texts get a height of 150, though one is a single line and the other three lines (3 +
// 5 + 3 = 11 stars), so the titles and prices of the two buttons line up. The key that closes the
// odds starts hidden, like OddsList itself.
Node GachaPage(UIEditTrick& screen) {
    return Page(
        {Heading(icons::kCasino, "gacha.title"), Note("gacha.note").left(), Spacer(),
         Row({DrawButton("gacha.one", Text("★").textSize(110).height(150), screen.txGet1X)
                  .as(screen.btnGet1, "btnGet1"),
              DrawButton("gacha.eleven", Text("★ ★ ★\n★ ★ ★ ★ ★\n★ ★ ★").textSize(36).height(150), screen.txGet11X)
                  .as(screen.btnGet11, "btnGet11")}),
         Spacer(), PlainKey({Icon(icons::kInfo), Phrase("gacha.odds")}).as(screen.btnGachaData, "btnGachaData"),
         PlainKey({Icon(icons::kClose), Phrase("gacha.odds.close")})
             .hidden()
             .as(screen.btnGachaDataX, "btnGachaDataX")});
}

Node OddsList(UIEditTrick& screen) {
    return SideList(Phrase("gacha.odds").left(),
                    Scroll(Column({Text().textSize(30).regular().left().as(screen.txGachaList)})));
}

// Has the size and place of a SideList, but its own column, because it ends in buttons. Both
// languages are in the tree, and nothing here chooses between them.
Node HowTo(UIEditTrick& screen) {
    const auto text = [](std::string key) { return Note(std::move(key)).color(kText).left(); };
    return Board({Heading(icons::kHelp, "trick.howTo.title"), text("trick.howTo.ja").as(screen.goTxHowJp),
                  text("trick.howTo.en").as(screen.goTxHowEn), Spacer(),
                  TextButton("trick.howTo.never").as(screen.btnHowOkDont, "btnHowOkDont"),
                  MainButton("common.ok").as(screen.btnHowOk, "btnHowOk")})
        .padding(30)
        .size(kListWidth, kPageHeight)
        .at(kMidRight, {-kPageWidth - kSlotGap, 0});
}

}  // namespace

UIEditTrick& BuildTrickScreen(Scene& scene, UIController& hub) {
    GameObject& canvas = NewCanvas(scene, "TrickUI", Depth::Screens);
    // Must come before the pages, since they tie their nodes to the fields of this component.
    auto& screen = canvas.add<UIEditTrick>();
    screen.uiController = hub;
    // Only the table is not hidden by itself, so showing `goTrick` alone brings up the trick setup
    // without the other pages.
    Group({Table(screen).as(screen.goTable), Inventory(screen).hidden().as(screen.goInventory),
           HowTo(screen).hidden().as(screen.goHowManual), GachaPage(screen).hidden().as(screen.goGacha),
           OddsList(screen).hidden().as(screen.goGachaList)})
        .fill(kMargin, kHeaderHeight, kMargin, kMargin)
        .hidden()
        .as(screen.goTrick)
        .build(canvas);
    return screen;
}

}  // namespace velmora
