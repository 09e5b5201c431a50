/*
 * Describes the two round sticks of the riding screen, and the key cap that the how-to uses too.
 * Both sticks come from one function, which reads their differences from a StickKind: the input
 * they feed, their range, their keys and their legends. Each stick carries a VirtualStick for the
 * direction and a ButtonUD for the press, so one control both steers and acts as a button.
 */
#include "content/screens/riding_parts.h"
#include "flow/button_ud.h"
#include "flow/ui_controller.h"
#include "flow/ui_skate.h"
#include "platform/ui/virtual_stick.h"

namespace velmora {
namespace {

using namespace kit;
using namespace theme;

constexpr float kPad = 320;
constexpr float kKnob = 140;
constexpr float kInset = 90;
/// Any less, and no flip could be landed from flat ground.
constexpr float kTrickRange = 2.1f;

// What sets one stick apart from the other. The arrays of four run up, left, down, right, the same
// order as kSides and kChevrons in Stick; an entry out of order would label a side with the wrong
// key.
struct StickKind {
    // A pointer to a member, so that the same stick code can serve either vector of Input.
    Vec2 Input::* axes;
    float range;
    bool restsUnderFinger;
    std::array<Key, 4> steeringKeys;
    std::array<const char*, 4> legends;
    std::vector<Key> pressingKeys;
};

Node Disc(Color color, float diameter, Nodes content = {}) {
    // A radius of the full diameter is more than a circle needs, so the box is round at any size.
    return Box(color, std::move(content)).radius(diameter).size(diameter, diameter);
}

Node Stick(const StickKind& kind, Node knob) {
    constexpr Vec2 kSides[] = {kTop, kMidLeft, kBottom, kMidRight};
    constexpr const char* kChevrons[] = {icons::kExpandLess, icons::kChevronLeft, icons::kExpandMore,
                                         icons::kChevronRight};
    Nodes parts;
    for (std::size_t side = 0; side < 4; ++side) {
        Node mark = input().hasTouchScreen ? Icon(kChevrons[side]) : KeyCap(kind.legends[side]);
        // The offset points from the side towards the centre, so one formula moves all four marks
        // inwards from the rim.
        parts.push_back(mark.at(kSides[side], (kCentre - kSides[side]) * 36));
    }
    // The knob has to be the last part, because the callback below finds it as the last child.
    parts.push_back(std::move(knob));
    // The kind is captured by value: the callback runs when the node is built, after the caller's
    // local StickKind is gone.
    return Disc(kGlass.withAlpha(0.4f), kPad, parts).border(4, kText.withAlpha(0.45f)).also([kind](GameObject& object) {
        auto& stick = object.add<VirtualStick>();
        stick.axes = kind.axes;
        stick.range = kind.range;
        stick.restsUnderFinger = kind.restsUnderFinger;
        stick.keys = kind.steeringKeys;
        stick.knob = RectOf(*object.children().back());
        object.add<ButtonUD>().bindKeys(kind.pressingKeys);
    });
}

Node PushStick() {
    // The same four keys steer and press, so holding W pushes forwards and also holds the button
    // down.
    const StickKind kind{&Input::pushStick,
                         1,
                         false,
                         {Key::W, Key::A, Key::S, Key::D},
                         {"W", "A", "S", "D"},
                         {Key::W, Key::A, Key::S, Key::D}};
    return Stick(kind, Disc(kText.withAlpha(0.92f), kKnob, {Phrase("ride.push").textSize(30).color(kPanel).fill(12)}));
}

Node TrickStick() {
    // Here steering and pressing are apart: the arrows only turn the stick, and Space alone
    // presses its button.
    const StickKind kind{&Input::trickStick,
                         kTrickRange,
                         true,
                         {Key::Up, Key::Left, Key::Down, Key::Right},
                         {icons::kArrowUpward, icons::kArrowBack, icons::kArrowDownward, icons::kArrowForward},
                         {Key::Space}};
    Nodes legend = {Phrase("ride.jump").textSize(30)};
    if (!input().hasTouchScreen) legend.push_back(Text("Space").textSize(22));
    return Stick(kind, Disc(kAccent, kKnob, legend).column(-6).justify(0.5f).padding(10).textColor(kOnAccent));
}

}  // namespace

// The minimum width equals the height, so a single letter gets a square cap, while a legend such
// as "Space" widens it.
Node KeyCap(std::string legend) {
    return Box(kPanel.withAlpha(0.7f), {Text(std::move(legend)).textSize(28)})
        .border(2, kText.withAlpha(0.55f))
        .radius(12)
        .row(0)
        .justify(0.5f)
        .padding(10, 0)
        .minWidth(52)
        .height(52);
}

Nodes Sticks(UISkate& display, UIController& hub) {
    // Both sticks stand 90 from the side and 70 from the bottom. Each is bound twice: to the
    // display as a button, and to the hub as a rectangle.
    return {PushStick().at(kBottomLeft, {kInset, -kInset + 20}).as(display.btnPush, "btnPush").as(hub.rectUiJoyStick),
            TrickStick()
                .at(kBottomRight, {-kInset, -kInset + 20})
                .as(display.btnOllie, "btnOllie")
                .as(hub.rectUiJoyStickOllie)};
}

}  // namespace velmora
