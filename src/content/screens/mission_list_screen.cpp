/*
 * Builds the mission list and the popup of a single mission on one canvas, and registers the
 * loader for the mission pictures. The buttons are appended to lists in `UIMissionPark` as they
 * are built, so the order of building decides which index belongs to which mission. Both
 * components are created and given to the hub before any node refers to their fields.
 */
#include <fmt/format.h>

#include "content/screens/kit.h"
#include "content/screens/mission_screens.h"
#include "flow/missions/ui_mission_park.h"
#include "flow/missions/ui_pop_mission_park.h"
#include "flow/ui_controller.h"
#include "platform/storage/data_files.h"
#include "state/db.h"

namespace velmora {
namespace {

using namespace kit;
using namespace theme;

constexpr int kSetSize = 5;
constexpr Color kMarker = Color::hex(0xff3b3b);

// Mission 7 asks for "Texture/mission/mis_7". The part before the number must stay the same as the
// prefix in `RegisterMissionPictures`.
TexturePtr MissionPicture(int id) {
    return app().resources().load<Texture>(fmt::format("Texture/mission/mis_{}", id));
}

Node Badge(const char* icon, Color color) {
    return Box(kPanel, {Icon(icon, 36).color(color)}).radius(28).size(56, 56);
}

// Adds one entry each to `locks`, `crowns` and `btns`, so the same index in the three lists means
// the same mission. The stage text is read while the node is described, and `id` must exist in
// `dbMis` because the result is dereferenced at once.
Node MissionButton(UIMissionPark& list, int id) {
    return Tappable(
               Box(kRaised, {Picture(MissionPicture(id)).radius(kButtonRadius).fill(),
                             Box(kScrim, {Icon(icons::kLock, 48).color(kMuted)}).fill().into(list.locks, "locks"),
                             Text(DB::instance().dbMis.GetMissionInfo(id)->StrStage)
                                 .textSize(46)
                                 .outlined()
                                 .at(kBottomLeft, {16, -4}),
                             Badge(icons::kEmojiEvents, kCoin).at(kTopRight, {-8, 8}).into(list.crowns, "crowns")}))
        .height(166)
        .grow()
        .into(list.btns, "btns");
}

Node MissionSet(UIMissionPark& list, int firstId, std::string key) {
    Nodes buttons;
    for (int id = firstId; id < firstId + kSetSize; ++id) buttons.push_back(MissionButton(list, id));
    return Column({Phrase(std::move(key)).textSize(kSmallText).color(kMuted).left(), Row(buttons)}).gap(8);
}

// `after` is appended behind the value, which puts the currency mark of the reward to the right of
// its amount.
Node Figure(const char* icon, std::string key, Ref<Label>& value, Nodes after = {}) {
    return Card({Icon(icon, 44).color(kAccent), Phrase(std::move(key)).textSize(30).left().grow(),
                 Text().textSize(44).as(value)})
        .with(std::move(after))
        .gap(14)
        .grow();
}

Node Popup(UIPopMissionPark& pop) {
    // Modifiers change the node they are called on, so this constant is copied with
    // `Node(figures)` before it is stretched to the height of the picture beside it.
    const Node figures =
        Column({Figure(icons::kFlag, "mission.target", pop.txMisScore),
                Figure(icons::kTimer, "mission.time", pop.txTime),
                Figure(icons::kCardGiftcard, "mission.reward", pop.txReward, {CurrencyMark(Currency::Ex, 44)}),
                Figure(icons::kLeaderboard, "mission.best", pop.txRecord)})
            .gap(12);
    // A function, because two separate buttons of this look are needed, each bound to its own
    // field.
    const auto play = [] { return MainKey({Icon(icons::kPlayArrow), Phrase("mission.play")}).width(440); };
    return Board(
               {Row({Icon(icons::kFlag, 60).color(kAccent), Title("mission.one"),
                     Text().textSize(kTitleText).as(pop.txStage), Spacer(),
                     Icon(icons::kEmojiEvents, 72).color(kCoin).as(pop.goCrown)}),
                Row({Picture().radius(kButtonRadius).size(800, 450).as(pop.imgThm), Node(figures).spanHeight().grow()})
                    .gap(28),
                Row({Row({Icon(icons::kLock), Phrase("mission.locked")}).textColor(kMuted).as(pop.goNoPark),
                     play().as(pop.btnGoMis, "btnGoMis"),
                     Row({TextButton("mission.freeRide").width(440).as(pop.btnDblFree, "btnDblFree"),
                          play().as(pop.btnDblMis, "btnDblMis")})
                         .as(pop.goDoubleBtn)})
                    .justify(0.5f)
                    .height(kTarget)})
        .gap(28)
        .width(1440);
}

}  // namespace

void BuildMissionList(Scene& scene, UIController& hub) {
    GameObject& canvas = NewCanvas(scene, "MissionList", Depth::Screens);
    auto& list = *(hub.uiMissionPark = canvas.add<UIMissionPark>());
    auto& pop = *(hub.uiPopMisPark = canvas.add<UIPopMissionPark>());
    list.uiController = pop.uiController = hub;
    // The sets must be built in ascending order: they start at 0, 5 and 10 with five missions
    // each, so the list index equals the mission id from 0 to 14.
    WideBoard({Heading(icons::kFlag, "menu.missions"), MissionSet(list, 0, "mission.park"),
               MissionSet(list, 5, "mission.city"), MissionSet(list, 10, "mission.sea"),
               Highlight().border(8, kMarker).as(list.rectRedMarker).hidden()},
              1560)
        .as(list.goMission)
        .hidden()
        .build(canvas);
    Scrim({Popup(pop).at(kCentre, {0, 50})}).as(pop.goPop).hidden().build(canvas);
}

void RegisterMissionPictures(Resources& resources) {
    resources.provide<Texture>("Texture/mission/mis_", [](std::string_view id) {
        // The reader keeps its own file name, as `id` is just a view of the caller's text. "mis_7"
        // leads to "missions/pictures/7.jpg".
        const auto read = [file = fmt::format("missions/pictures/{}.jpg", id)] {
            return DecodeImage(ReadDataFile(file)).value();
        };
        return std::make_shared<Texture>(read, Texture::Wrap::Clamp);
    });
}

}  // namespace velmora
