/*
 * Builds the battle's canvas: live list, timer, messages, bump display, entry list, countdown and
 * results. The small functions each describe one part as a tree of nodes and bind its labels to
 * fields of `UIBattle` or `TimeManager`; the texts are left for those components to fill.
 * `BuildBattleScreen` places the parts and builds them in one go. Parts that are not needed from
 * the start are hidden, so several can share a spot. The rank panel is a separate canvas that
 * starts inactive.
 */
#include "content/screens/battle_screen.h"

#include "battle/battle_manager.h"
#include "battle/time_manager.h"
#include "battle/ui_battle.h"
#include "battle/ui_rank.h"
#include "content/screens/kit.h"
#include "platform/scene/scene.h"

namespace velmora {
namespace {

using namespace kit;
using namespace theme;

// Indexed by place from 0, so its size also decides how many places have a medal.
constexpr std::array kMedals{Color::hex(0xffd43b), Color::hex(0xd5deec), Color::hex(0xe8955a)};
constexpr float kListWidth = 400;
// `ScoreSpotInBattle` computes the list's height from the row height and the padding. A change to
// the list's layout, such as a gap between rows, has to be repeated there.
constexpr float kListRowHeight = 36;
constexpr float kListPadding = 14;
constexpr float kListTop = 24;
constexpr float kResultsWidth = 760;
constexpr float kCountDownSize = 200;
constexpr float kCountDownWidth = 760;
constexpr float kCountDownTop = 170;

/// One node for each place of a battle.
Nodes ForEachPlace(const std::function<Node(int)>& make) {
    // The nodes come out in ascending order, with the winner's place, 0, at the front.
    Nodes nodes;
    for (int place = 0; place < BattleManager::kRiders; ++place) nodes.push_back(make(place));
    return nodes;
}

Node LiveList(UIBattle& ui) {
    // The rows differ only in the text they get later, so the place is not used.
    const auto row = [&](int /*place*/) {
        return Row({Text().width(40).right().into(ui.txRanks, "txRanks"),
                    Text().left().grow().into(ui.txNames, "txNames"),
                    Text().width(96).right().into(ui.txScores, "txScores")})
            .gap(14)
            .height(kListRowHeight);
    };
    return Box(kGlass, ForEachPlace(row))
        .column(0)
        .padding(18, kListPadding)
        .width(kListWidth)
        .textSize(kSmallText)
        .untouchable()
        .as(ui.goRankList);
}

Node Timer(TimeManager& clock) {
    // "60" is only a first text. The fixed width keeps the pill from changing size as the digits
    // change.
    return Pill({Icon(icons::kTimer, 56).color(kAccent), Text("60").textSize(72).width(104).as(clock.txLastSec)})
        .untouchable()
        .hidden()
        .as(clock.goTimer);
}

Node Message(UIBattle& ui) {
    return Pill({Text().textSize(44).as(ui.txMessage)}).padding(44, 16).untouchable().hidden().as(ui.goMessage);
}

Node Bump(UIBattle& ui) {
    // Both halves have the same fixed width, so the word between them stays centred however long
    // the names are.
    const auto side = [](Ref<Label>& label, Ref<Label>& number) {
        return Column({Text().textSize(30).as(label), Text().textSize(56).height(66).as(number)}).gap(0).width(340);
    };
    return Box(kGlass, {side(ui.txBumpMe, ui.txBumpMeNum), Phrase("battle.versus").textSize(56).color(kAccent),
                        side(ui.txBumpYou, ui.txBumpYouNum)})
        .row(kGap)
        .padding(24, 14)
        .untouchable()
        .hidden()
        .as(ui.goBump);
}

Node Face(float size) {
    // The corners scale with the picture: a face of 120 gets a radius of 21.6, one of 60 gets
    // 10.8.
    return Picture().radius(size * 0.18f).size(size, size);
}

Node EntryList(UIBattle& ui) {
    const auto slot = [&](int /*place*/) {
        return Card({Face(120).into(ui.imgEntryFaces, "imgEntryFaces"),
                     Text().textSize(kSmallText).size(150, 40).into(ui.txEntryNames, "txEntryNames"),
                     Text().textSize(24).regular().into(ui.txEntryClass, "txEntryClass")})
            .column(6)
            .align(0.5f)
            .padding(6, 14)
            .into(ui.goEntrySlots, "goEntrySlots");
    };
    // Places count from 0 but phrase keys from 1, so place 0 shows "battle.place1". `at` throws
    // for a place without a medal, so this may be called only for 0 to 2.
    const auto prize = [&](int place) {
        return Pill({Icon(icons::kEmojiEvents, 44).color(kMedals.at(place)),
                     Phrase("battle.place" + std::to_string(place + 1)).textSize(30).color(kMuted),
                     Text().color(kEx).into(ui.txAchieves, "txAchieves")})
            .color(kSunken);
    };
    return Board({Row({Heading(icons::kGroup, "battle.entries").grow(), prize(0), prize(1), prize(2)}).gap(14),
                  Row(ForEachPlace(slot)).gap(10).justify(0.5f)})
        .padding(30, 24)
        .hidden()
        .as(ui.goEntryList);
}

Node PlaceMark(int place) {
    // `std::ssize` is signed, like `place`, so the comparison mixes no signs. Place 2 still has a
    // medal; place 3 gets a clear box with a muted number.
    const bool hasMedal = place < std::ssize(kMedals);
    return Box(hasMedal ? kMedals.at(place) : kClear,
               {Text(std::to_string(place + 1)).textSize(32).color(hasMedal ? kOnAccent : kMuted).fill()})
        .radius(26)
        .size(52, 52);
}

Node ResultList(UIBattle& ui) {
    const auto row = [&](int place) {
        return Card({PlaceMark(place), Face(60).into(ui.imgResultFaces, "imgResultFaces"),
                     Text().left().grow().into(ui.txNamesR, "txNamesR"),
                     Box(kSunken, {Text().textSize(30).fill()})
                         .radius(12)
                         .size(52, 48)
                         .into(ui.txResultClass, "txClass"),
                     Text().width(150).right().into(ui.txScoresR, "txScoresR")})
            .padding(18, 6)
            .radius(16)
            .into(ui.goResultRows, "goResultRows");
    };
    return Board({Heading(icons::kEmojiEvents, "battle.results"), Column(ForEachPlace(row)).gap(8)})
        .width(kResultsWidth)
        .hidden()
        .as(ui.goRankListR);
}

}  // namespace

Vec2 ScoreSpotInBattle() {
    // The list has no gap between rows, so its height is the rows plus the padding above and
    // below. Four riders, for example, would give 4 * 36 + 2 * 14 = 172, and a y of 24 + 172 + 10
    // = 206.
    const float listHeight = BattleManager::kRiders * kListRowHeight + 2 * kListPadding;
    return {kMargin + 12, kListTop + listHeight + 10};
}

// Besides its own component it fills label fields of `clock`, so the clock has to outlive this
// call and belong to the same battle.
UIBattle& BuildBattleScreen(Scene& scene, TimeManager& clock) {
    GameObject& canvas = NewCanvas(scene, "BattleUI", Depth::Screens);
    auto& ui = canvas.add<UIBattle>();
    ui.colorBumpWin = kGood;
    ui.colorBumpLose = kBad;
    // The timer and the leave button both stand here. The timer starts hidden and the button does
    // not, so showing one calls for hiding the other.
    const Vec2 besideList{kMargin + kListWidth + kGap, kListTop};
    // The end button is no child of the results board but is laid over its heading. Its x follows
    // the board's width, while the y is a fixed number that has to be adapted when the board's
    // height changes.
    const Vec2 inResultsHeading{kMargin + kResultsWidth - 276, -408};
    Group({
              LiveList(ui).at(kTopLeft, {kMargin, kListTop}),
              Timer(clock).at(kTopLeft, besideList),
              TextButton("battle.leave").at(kTopLeft, besideList).as(ui.btnLeave, "btnLeave"),
              Column({Bump(ui), Message(ui)}).align(0.5f).at(kBottom, {0, -kMargin}),
              // Beside the rider, its name tag and the score, over the park.
              Text()
                  .textSize(kCountDownSize)
                  .outlined()
                  .width(kCountDownWidth)
                  .at(kTopRight, {-kMargin, kCountDownTop})
                  .hidden()
                  .as(clock.txCountDown),
              EntryList(ui).at(kBottom, {0, -kMargin}),
              ResultList(ui).at(kMidLeft, {kMargin, 0}),
              MainButton("battle.end").height(88).at(kMidLeft, inResultsHeading).hidden().as(ui.btnEnd, "btnEnd"),
          })
        .fill()
        .build(canvas);
    return ui;
}

UIRank& BuildRankPanel(Scene& scene) {
    GameObject& canvas = NewCanvas(scene, "Rank", Depth::Screens);
    auto& panel = canvas.add<UIRank>();
    // The component is added first, so the returned reference can be stored while the canvas is
    // still inactive.
    canvas.setActive(false);
    return panel;
}

}  // namespace velmora
