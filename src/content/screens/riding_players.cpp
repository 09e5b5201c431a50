/*
 * Describes the list of players in a shared room, with a chat bubble beside each bar, and the row
 * in which a message is typed. The bars are made in advance and hidden, and uiPlayerBars collects
 * them for UISkate to fill. Bubbles and bars are children of the same object, so a bubble moves
 * and disappears with its bar.
 */
#include "battle/ui_player_bar.h"
#include "content/screens/riding_parts.h"
#include "flow/ui_skate.h"
#include "platform/ui/input_field.h"

namespace velmora {
namespace {

using namespace kit;
using namespace theme;

constexpr int kBars = 5;
constexpr float kBarWidth = 280;
constexpr float kBarHeight = 68;
constexpr int kLongestMessage = 30;

void FillBar(GameObject& object) {
    // The component goes on first, since the nodes below bind their parts to its fields.
    auto& bar = object.add<UIPlayerBar>();
    Pill({Picture().radius(28).size(56, 56).as(bar.imgFace), Text().textSize(kSmallText).left().grow().as(bar.txName),
          Icon(icons::kVolumeUp, 32).hidden().as(bar.goVcon)})
        .padding(6, 0)
        .untouchable()
        .fill()
        .build(object);
    // The bubble hangs outside the bar: it starts at 280 + 10 = 290 from the bar's left edge. It
    // is bound twice, once as an object to show or hide and once as a rectangle.
    Box(kText, {Text().textSize(kSmallText).color(kPanel.withAlpha(1)).fill().as(bar.txChat)})
        .untouchable()
        .height(56)
        .at(kMidLeft, {kBarWidth + 10, 0})
        .hidden()
        .as(bar.goBarChat)
        .as(bar.rectChatBg)
        .build(object);
}

}  // namespace

Node PlayerList(UISkate& display) {
    Nodes rows{Pill({Icon(icons::kGroup, 40).color(kAccent), Phrase("room.alone").textSize(kSmallText)})
                   .untouchable()
                   .hidden()
                   .as(display.ccon)};
    for (int i = 0; i < kBars; ++i) {
        // The group sets the size of the row, and FillBar's pill then fills it. FillBar runs on
        // the finished object, as it has to add a component there.
        rows.push_back(
            Group().size(kBarWidth, kBarHeight).also(FillBar).hidden().into(display.uiPlayerBars, "uiPlayerBars"));
    }
    rows.push_back(IconButton(icons::kChat).hidden().as(display.btnChat, "btnChat"));
    return Column(std::move(rows)).gap(8).align(0);
}

// At the top, where a phone's keyboard does not cover it.
Node ChatInput(UISkate& display) {
    // The limit belongs to the InputField component, which does not exist until the node is built,
    // so it is set in a callback on the built object.
    const auto limitLength = [](GameObject& field) { field.require<InputField>().characterLimit = kLongestMessage; };
    return Board({TextField("chat.placeholder").also(limitLength).grow().as(display.inputTextChat, "inputTextChat"),
                  MainKey({Icon(icons::kSend)}).as(display.btnSend, "btnSend"),
                  PlainKey({Icon(icons::kClose)}).as(display.btnInputClose, "btnInputClose")})
        .row(14)
        .padding(14)
        .width(1060)
        .at(kTop, {0, 8});
}

}  // namespace velmora
