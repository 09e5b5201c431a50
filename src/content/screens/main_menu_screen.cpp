/*
 * Declares the main menu as a tree of nodes and builds it on its own canvas. The helper functions
 * return descriptions that hold references to fields of `UIMainMenu`, and those fields are filled
 * when `build` runs. That is why the component is added to the canvas before the tree that names
 * its fields.
 */
#include "content/screens/common_screens.h"
#include "content/screens/kit.h"
#include "flow/ui_controller.h"
#include "flow/ui_main_menu.h"

namespace velmora {
namespace {

using namespace kit;
using namespace theme;

constexpr float kColumnWidth = 640;

// The phrase grows, which pushes whatever `figure` holds to the far end of the row. `with` appends
// to the children, and these are built before steps such as `row` are applied.
Node SideButton(Node mark, std::string key, Nodes figure = {}) {
    return Tappable(Box(kPanel, {std::move(mark), Phrase(std::move(key)).textSize(30).left().grow()}))
        .with(std::move(figure))
        .border(2, kHairline)
        .row(16)
        .padding(24, 0)
        .size(400, kTarget);
}

Node SideIcon(const char* icon) {
    return Icon(icon).color(kAccent);
}

Node SideColumn(UIMainMenu& menu) {
    return Column({
        SideButton(SideIcon(icons::kMilitaryTech), "menu.class", {Text().textSize(48).as(menu.txClass)})
            .as(menu.btnClass, "btnClass"),
        SideButton(SideIcon(icons::kGroup), "menu.visitors", {Text().as(menu.txVisitor)})
            .as(menu.btnVisitor, "btnVisitor"),
        SideButton(CurrencyMark(Currency::Ex), "menu.exchange", {Text().as(menu.txEx)}).as(menu.btnEx, "btnEx"),
        SideButton(SideIcon(icons::kSettings), "menu.settings").as(menu.btnSetting, "btnSetting"),
    });
}

/// Japanese messages call these places by their English names, so their tiles show both.
Node Place(const char* icon, const std::string& key) {
    // `at` takes the second phrase out of the tile's flow and pins it 12 units above the bottom
    // edge. The key "menu.build" also needs a catalogue entry "menu.build.tag".
    return Tile(icon, key).with({Phrase(key + ".tag").textSize(20).color(kMuted).at(kBottom, {0, -12})}).height(210);
}

Node Destinations(UIMainMenu& menu) {
    // The way home takes the place of whichever park the player is in.
    const auto place = [](Nodes tiles) { return Group(std::move(tiles)).height(230).grow(); };
    // `fill` comes after the `height(210)` set in `Place` and overrides it, so these tiles take
    // the 230 units of their group.
    const auto park = [](const char* icon, const std::string& key) { return Place(icon, key).fill(); };
    // The last two tiles cover the same group, one on the other, so just one of them should be
    // active at a time. The way home starts hidden.
    return Row({place({park(icons::kFlag, "menu.missions").as(menu.btnGoMission, "btnGoMission")}),
                place({park(icons::kPublic, "menu.otherParks").as(menu.btnGoOther, "btnGoOther"),
                       park(icons::kHome, "menu.myPark").as(menu.btnGoMy, "btnGoMy").hidden()})});
}

Node MainColumn(UIMainMenu& menu) {
    return Column({
        Row({Place(icons::kCheckroom, "menu.outfit").grow().as(menu.btnEditSkater, "btnEditSkater"),
             Place(icons::kElectricScooter, "menu.tricks").grow().as(menu.btnEditTrick, "btnEditTrick"),
             Place(icons::kConstruction, "menu.build").grow().as(menu.btnEditPark, "btnEditPark")}),
        Destinations(menu),
        MainKey({Icon(icons::kEmojiEvents, 84), Phrase("menu.battle").textSize(60)})
            .radius(kPanelRadius)
            .height(170)
            .as(menu.btnGoOnline, "btnGoOnline"),
    });
}

Node VisitNotice(UIMainMenu& menu) {
    return Board({Icon(icons::kGroup).color(kAccent), Text().textSize(kSmallText).left().as(menu.txInfoVisit),
                  IconButton(icons::kClose).size(88, 88).as(menu.btnCloseInfoVisit, "btnCloseInfoVisit")})
        .row(16)
        .padding(24, 18);
}

}  // namespace

UIMainMenu& BuildMainMenu(Scene& scene, UIController& hub) {
    GameObject& canvas = NewCanvas(scene, "MainMenu", Depth::Screens);
    auto& menu = canvas.add<UIMainMenu>();
    menu.uiController = hub;
    // Offsets count from the pinned edge, so the right column needs a negative x to move inwards.
    Group({SideColumn(menu).at(kMidLeft, {kMargin, 40}),
           MainColumn(menu).at(kMidRight, {-2 * kMargin, 40}).width(kColumnWidth)})
        .fill()
        .as(menu.goMainBtns)
        .hidden()
        .build(canvas);
    VisitNotice(menu).at(kTopLeft, {kMargin, kHeaderHeight}).as(menu.goInfoVisit).hidden().build(canvas);
    return menu;
}

}  // namespace velmora
