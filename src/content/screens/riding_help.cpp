/*
 * Describes the how-to panel, two pages of lessons with one button below them, and the small hint
 * about spins. The functions only return node trees and bind the pages and the button to the
 * UISkate; the riding screen places and builds them.
 */
#include "content/screens/riding_parts.h"
#include "flow/ui_skate.h"

namespace velmora {
namespace {

using namespace kit;
using namespace theme;

/// One control and what it does. A desktop's keys stand beside the icon.
Node Lesson(const char* icon, const std::vector<const char*>& keys, const std::string& key) {
    Nodes caps;
    for (const char* legend : keys) {
        // The caps are chosen when the node is made, so a touch screen that turns up later does
        // not remove them. A lesson without keys gets an empty row.
        if (!input().hasTouchScreen) caps.push_back(KeyCap(legend));
    }
    // One key yields two phrases: "howto.push" is the title and "howto.push.how" the explanation.
    // A new lesson needs both.
    return Card({Icon(icon, 64).color(kAccent),
                 Column({Phrase(key).left(), Note(key + ".how").left().color(kText.withAlpha(0.85f))}).gap(0).grow(),
                 Row(caps).gap(8)})
        .gap(28)
        .height(150);
}

Node Page(const char* icon, std::string titleKey, Nodes lessons) {
    return Column({Heading(icon, std::move(titleKey))}).with(std::move(lessons)).gap(14);
}

Node Direction(const char* arrow, std::string key) {
    return Row({Icon(arrow, 40).color(kAccent), Phrase(std::move(key)).textSize(kSmallText)}).gap(10);
}

}  // namespace

Node HowTo(UISkate& display) {
    // These are glyphs of the icon set, which KeyCap shows as text in the same way as the letters.
    const std::vector<const char*> arrows = {icons::kArrowUpward, icons::kArrowBack, icons::kArrowDownward,
                                             icons::kArrowForward};
    // Both pages sit in the same board, one above the other, and each is bound by itself so that
    // it can be shown without the other. The button lies outside the pages and stays whichever is
    // shown.
    return Scrim(
        {Board({Page(icons::kElectricScooter, "howto.riding",
                     {Lesson(icons::kOpenWith, {"W", "A", "S", "D"}, "howto.push"),
                      Lesson(icons::kArrowUpward, {"Space"}, "howto.jump"),
                      Lesson(icons::kAutorenew, arrows, "howto.spin"), Lesson(icons::kBolt, {}, "howto.grind")})
                    .as(display.goHowFirst),
                Page(icons::kStar, "howto.tricks",
                     {Lesson(icons::kTrendingUp, {}, "howto.ex"), Lesson(icons::kCasino, {}, "howto.gacha"),
                      Lesson(icons::kFlag, {}, "howto.play"), Lesson(icons::kMenu, {"Esc"}, "howto.back")})
                    .as(display.goHowSecond),
                Row({MainButton("common.ok").width(400).as(display.btnHowOk, "btnHowOk")}).justify(0.5f)})
             .gap(28)
             .width(1480)});
}

Node SpinHint() {
    // Untouchable, so that the hint takes no touches meant for the ride beneath it.
    return Box(kPanel,
               {Phrase("howto.hint").textSize(30).color(kAccent).left(),
                Direction(icons::kArrowUpward, "howto.frontFlip"), Direction(icons::kArrowDownward, "howto.backFlip"),
                Direction(icons::kSwapHoriz, "howto.sideSpin")})
        .untouchable()
        .column(4)
        .padding(28, 20);
}

}  // namespace velmora
