/*
 * Describes the two forms in which a trick is shown, a compact box and a wider bar with a type
 * badge, a star text and an added score. Each is a fill function that adds its component to an
 * object, binds the widgets to it and makes the object tappable. TrickBox and TrickBar wrap these
 * functions as nodes for screens that are built in code, while the registered template serves bars
 * that are made by name.
 */
#include "content/screens/trick_rows.h"

#include "content/screens/kit.h"
#include "flow/tricks/ui_trick_row.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"

namespace velmora {
namespace {

using namespace kit;
using namespace theme;

constexpr float kBarHeight = 108;
constexpr float kProgressHeight = 8;

// Takes the type that box and bar have in common, so both get the same progress bar. The inner box
// starts as wide as its track; rectBar and rectBarBg are bound together so that one can be
// measured against the other.
Node Progress(UITrickRow& row) {
    return Box(kSunken, {Box(kEx).fill().as(row.rectBar)}).height(kProgressHeight).as(row.rectBarBg);
}

void FillBox(GameObject& object) {
    // Added before the nodes are described, because their bindings refer to its fields.
    auto& box = object.add<UITrickBox>();
    Tappable(Box(kRaised, {Text().textSize(32).left().at(kTop, {0, 10}).spanWidth(72, 16).as(box.txTrickName),
                           Row({Text().textSize(26).color(kEx).as(box.txLv), Progress(box).grow(),
                                Text().textSize(30).color(kAccent).as(box.txScore)})
                               .gap(14)
                               .at(kBottom, {0, -10})
                               .spanWidth(72, 18)}))
        .as(box.button)
        .buildOn(object);
}

Node TypeBadge(UITrickBar& bar) {
    // The check mark is shifted by -8 and -10 from the top left, so it overlaps the badge's corner
    // and leaves the type icon readable.
    return Box(kSunken,
               {Text().color(kMuted).fill().as(bar.txIconType), Box(kGood, {Icon(icons::kCheck, 26).color(kOnAccent)})
                                                                    .size(32, 32)
                                                                    .at(kTopLeft, {-8, -10})
                                                                    .hidden()
                                                                    .as(bar.goBarOnList)})
        .radius(16)
        .size(56, 56);
}

void FillBar(GameObject& object) {
    auto& bar = object.add<UITrickBar>();
    bar.colorAdd = kEx;
    // Two lines fill the height beside the badge: the name with the score, then the stars, the
    // added score and the progress. The stars have a fixed width so that what follows lines up
    // from bar to bar.
    const Node name = Row(
        {Text().textSize(32).left().grow().as(bar.txTrickName), Text().textSize(32).color(kAccent).as(bar.txScore)});
    const Node level = Row({Text().textSize(24).color(kCoin).left().width(130).as(bar.txStar),
                            Text().textSize(26).as(bar.txScoreAdd), Progress(bar).grow()})
                           .gap(14);
    Tappable(Box(kRaised, {TypeBadge(bar), Column({name, level}).gap(0).grow()}))
        .row(12)
        .padding(16, 0)
        .height(kBarHeight)
        .as(bar.button)
        .buildOn(object);
}

}  // namespace

Node TrickBox() {
    return Node(FillBox);
}

Node TrickBar() {
    return Node(FillBar);
}

void RegisterTrickBar(Resources& resources) {
    // The template uses the same FillBar as TrickBar, so a change to the bar reaches both. It has
    // to be registered before a bar is asked for by UITrickBar::kTemplate.
    resources.add(std::string(UITrickBar::kTemplate), Template{FillBar});
}

}  // namespace velmora
