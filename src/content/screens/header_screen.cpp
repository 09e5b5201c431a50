/*
 * Builds the strip at the top of the screen, with the player's name at the left and the two
 * balances at the right, and the back button beside it. UIHeader gets the references to the
 * strip's parts, while the back button's goes to the hub.
 */
#include "content/screens/common_screens.h"
#include "content/screens/kit.h"
#include "flow/ui_controller.h"
#include "flow/ui_header.h"
#include "platform/ui/input_field.h"

namespace velmora {
namespace {

using namespace kit;
using namespace theme;

/// Small enough for the longest name to fit the field.
constexpr float kNameText = 32;

Node Chip(Nodes content) {
    return Pill(std::move(content)).color(kPanel).border(2, kHairline).height(kTarget);
}

Node Name(UIHeader& header) {
    // The name, the field for editing it and the edit button share a row. The last two start
    // hidden, so at first only the name takes up space.
    return Row({Tappable(Chip({Icon(icons::kPerson).color(kAccent),
                               Text().textSize(kNameText).textWidthLimit(740).as(header.txName)}))
                    .padding(32, 0)
                    .as(header.btnNameBase, "btnNameBase"),
                TextField("header.namePlaceholder")
                    .color(kPanel)
                    .textSize(kNameText)
                    .width(1040)
                    .as(header.inputName, "inputName")
                    .hidden(),
                IconButton(icons::kEdit).color(kPanel).as(header.btnName, "btnName").hidden()})
        .gap(12);
}

Node Balances(UIHeader& header) {
    // The minimum widths keep a chip from shrinking around a short number, and the limit of 160
    // bounds a long one. Only the coin chip is a button.
    return Row({Chip({CurrencyMark(Currency::X), Text().right().minWidth(90).textWidthLimit(160).as(header.txX)}),
                Tappable(Chip({CurrencyMark(Currency::Coin),
                               Text().right().minWidth(110).textWidthLimit(160).as(header.txCoin),
                               Icon(icons::kAddCircle, 56).color(kAccent)}))
                    .as(header.btnAddCoin, "btnAddCoin")});
}

}  // namespace

UIHeader& BuildHeader(Scene& scene, UIController& hub) {
    GameObject& canvas = NewCanvas(scene, "Header", Depth::Header);
    auto& header = canvas.add<UIHeader>();
    header.uiController = hub;
    // The name starts one button width and a gap after the margin, which leaves the corner free
    // for the back button.
    Group({Balances(header).at(kTopRight, {-kMargin, 24}), Name(header).at(kTopLeft, {kMargin + kTarget + kGap, 24})})
        .fill()
        .as(header.goHeader)
        .hidden()
        .build(canvas);
    // Stands outside goHeader, so hiding the strip does not hide it.
    IconButton(icons::kArrowBack)
        .color(kPanel)
        .at(kTopLeft, {kMargin, 24})
        .as(hub.BtnBack, "BtnBack")
        .hidden()
        .build(canvas);
    return header;
}

}  // namespace velmora
