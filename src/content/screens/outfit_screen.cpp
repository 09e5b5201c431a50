/*
 * Builds the outfit screen on a canvas of its own: a panel of categories, a panel that lists
 * items, colours and types, and a checkout button, which all start hidden. The helpers describe
 * node trees and bind their widgets to the references and lists of the UIEditSkater that they are
 * given, so that component is added to the canvas before any of them runs. The two panels share
 * one corner of the screen. The cursors come after the panels, because they are built onto an item
 * button that has to exist by then.
 */
#include "content/screens/outfit_screen.h"

#include "content/figures/textures.h"
#include "content/screens/kit.h"
#include "flow/ui_controller.h"
#include "rider/look/ui_edit_skater.h"
#include "rider/look/wardrobe.h"

namespace velmora {
namespace {

using namespace kit;
using namespace theme;

constexpr int kColumns = 5;
/// Any larger, and the panel would cover the handlebar in the close-up of the shoes.
constexpr float kCell = 120;
constexpr float kCellGap = 12;
// The cells of one row and the gaps between them: 5 * 120 + 4 * 12 = 648. A change of the cell or
// the gap also changes the width of the category panel's grid.
constexpr float kRowWidth = kColumns * kCell + (kColumns - 1) * kCellGap;
/// Light enough for black clothes to stand out.
constexpr Color kThumbnailGround = Color::hex(0x566a8f);

// Calls make afresh for each entry instead of copying one node, so a maker that binds its node
// does so once per entry. A count of zero gives an empty list.
Nodes Repeated(int count, const std::function<Node()>& make) {
    Nodes nodes;
    for (int i = 0; i < count; ++i) nodes.push_back(make());
    return nodes;
}

// The marks are added after the picture, which fills the whole cell and repeats its corner radius
// so that no square corner sticks out.
Node Thumbnail(Nodes marks = {}) {
    return Tappable(Box(kThumbnailGround, {Picture().radius(kButtonRadius).fill()}))
        .with(std::move(marks))
        .radius(kButtonRadius)
        .size(kCell, kCell);
}

Node RootPanel(UIEditSkater& editor) {
    // The order of the keys is the order of btnsWearSelect, so moving a key here changes which
    // index stands for which category. Three buttons of 202 take 606 of the row's 648, which
    // leaves 42 for the two gaps between them.
    Nodes categories;
    for (const char* key :
         {"outfit.person", "outfit.head", "outfit.top", "outfit.pants", "outfit.shoes", "outfit.deck"}) {
        categories.push_back(Tappable(Box(kThumbnailGround, {Picture().size(180, 180), Phrase(key).textSize(28)}))
                                 .radius(kButtonRadius)
                                 .column(8)
                                 .padding(10, 16)
                                 .size(202, 260)
                                 .into(editor.btnsWearSelect, "btnsWearSelect"));
    }
    return Board({Heading(icons::kCheckroom, "menu.outfit"), Grid(3, std::move(categories)).width(kRowWidth)});
}

Node ItemGrid(UIEditSkater& editor) {
    // Each cell gives one entry to btnsTex, one to prices and one to priceTags, so one index
    // reaches the same item in all three lists. The tag is untouchable because it lies over the
    // button.
    const auto item = [&] {
        Node tag = Pill({CurrencyMark(Currency::Coin, 26), Text().textSize(24).into(editor.prices, "prices")})
                       .color(kPanel)
                       .gap(6)
                       .padding(10, 3)
                       .untouchable()
                       .at(kBottom, {0, -6})
                       .into(editor.priceTags, "priceTags");
        return Thumbnail({tag}).into(editor.btnsTex, "btnsTex");
    };
    return Grid(kColumns, Repeated(kChoiceCount, item)).gap(kCellGap).width(kRowWidth).as(editor.goWakuBtnsTex);
}

Node ColorGrid(UIEditSkater& editor) {
    const auto color = [&] {
        return Tappable(Box(kWhite))
            .border(2, kHairline)
            .radius(kButtonRadius)
            .size(kCell, 80)
            .into(editor.btnsColor, "btnsColor");
    };
    // The divider belongs to the bound column, so hiding goWakuBtnsColors takes the line away
    // together with the buttons.
    return Column({Divider(), Grid(kColumns, Repeated(kChoiceCount, color)).gap(kCellGap)}).as(editor.goWakuBtnsColors);
}

Node TypeRow(UIEditSkater& editor) {
    const auto type = [&] { return Thumbnail().into(editor.btnsType, "btnsType"); };
    return Column({Divider(), Grid(kColumns, Repeated(kCapTypeCount, type)).gap(kCellGap)}).as(editor.goWakuBtnsType);
}

Node ListPanel(UIEditSkater& editor) {
    // The title grows and so pushes the price pills to the right. The row's fixed height keeps the
    // grids below in place whichever pills are shown.
    return Board({Row({Title("outfit.person").left().grow().as(editor.txCategory),
                       Pill({Phrase("outfit.design").textSize(kSmallText).color(kEx), CurrencyMark(Currency::Coin, 40),
                             Text().as(editor.priceSelectInner)})
                           .color(kSunken)
                           .as(editor.priceTagSelectInner),
                       Pill({CurrencyMark(Currency::Coin, 40), Text().as(editor.priceSelect)})
                           .color(kSunken)
                           .as(editor.priceTagSelect)})
                      .height(68),
                  ItemGrid(editor), ColorGrid(editor), TypeRow(editor)});
}

// They are moved onto the buttons that they mark.
void AddCursors(UIEditSkater& editor) {
    // The first item serves as a starting parent only. It needs at least one item button, as
    // front() on an empty vector is undefined.
    GameObject& firstItem = editor.btnsTex.front()->object();
    // Taking the entries by reference fills the slots that eachSelectors already has; the loop
    // adds none.
    for (Ref<GameObject>& cursor : editor.eachSelectors) cursor = Highlight().build(firstItem);
    // The frame reaches 4 beyond the button on every side, and its radius is larger by the same 4,
    // so 22 becomes 26 and the two corners stay concentric.
    Tappable(Box(kClear))
        .border(6, kEx)
        .radius(kButtonRadius + 4)
        .fill(-4)
        .as(editor.btnInnerSelector, "btnInnerSelector")
        .build(firstItem);
}

// Calls colorOf with 0 up to count - 1, so a colour's index in the palette is the number it was
// asked for with.
std::vector<Color> Listed(Color (*colorOf)(int), int count) {
    std::vector<Color> colors;
    for (int n = 0; n < count; ++n) colors.push_back(colorOf(n));
    return colors;
}

}  // namespace

UIEditSkater& BuildOutfitScreen(Scene& scene, UIController& hub) {
    GameObject& canvas = NewCanvas(scene, "EditSkater", Depth::Screens);
    auto& editor = canvas.add<UIEditSkater>();
    editor.uiController = hub;
    // Cloth, hair and skin get as many colours as the colour grid has buttons. The creature
    // palette has a count of its own, so code that walks the buttons must go by the palette's
    // size.
    editor.palettes = {{Palette::Cloth, Listed(ClothColor, kChoiceCount)},
                       {Palette::Hair, Listed(HairColor, kChoiceCount)},
                       {Palette::Skin, Listed(SkinColor, kChoiceCount)},
                       {Palette::Creature, Listed(CreatureColor, kCreatureColorCount)}};

    constexpr Vec2 kBelowHeader{-kMargin, kHeaderHeight + 8};
    RootPanel(editor).at(kTopRight, kBelowHeader).as(editor.goWearRoot).hidden().build(canvas);
    ListPanel(editor).at(kTopRight, kBelowHeader).as(editor.goThms).hidden().build(canvas);
    // btnsTex is filled by building the list panel, so this call cannot move above it.
    AddCursors(editor);
    MainKey({Icon(icons::kShoppingCart), Phrase("outfit.checkout"), CurrencyMark(Currency::Coin).border(3, kOnAccent),
             Text().textSize(48).as(editor.txCheckNum)})
        .at(kBottomLeft, {2 * kMargin, -2 * kMargin})
        .as(editor.BtnCheck, "BtnCheck")
        .hidden()
        .build(canvas);
    return editor;
}

}  // namespace velmora
