/*
 * Turns named taps, drags, sticks and keys into events on the game's own input. A finger stays in
 * `fingers_` under the name of what it holds, so a later move or release finds the one that was
 * put down. Names are resolved through the elements the interface reports as tappable, so a
 * covered button can't be pressed. Presses, releases and keys run frames themselves, but a stick
 * that is moved waits for the caller's next frame.
 */
#include <algorithm>

#include <fmt/format.h>

#include "platform/ui/ui.h"
#include "platform/ui/virtual_stick.h"
#include "playtest/playtest.h"

namespace velmora {
namespace {

constexpr std::string_view kPushStick = "btnPush";
constexpr std::string_view kTrickStick = "btnOllie";
// Takes the place of an element's name for a finger put down at a bare point.
constexpr std::string_view kFreeFinger = "the screen";

}  // namespace

void Playtest::tap(std::string_view name) {
    press(name);
    release(name);
}

void Playtest::press(std::string_view name) {
    if (fingerOn(name)) throw PlaytestFailure(fmt::format("{} is pressed already", name));
    putFingerDown(name, pointOf(name));
    frame();
    // A throw stored by `stick` is applied only now, because `deflect` needs a finger that is
    // already on the pad.
    if (name != kTrickStick || trickThrow_ == Vec2{}) return;
    // The step that reads the stick may be a frame away.
    deflect(kTrickStick, trickThrow_);
    wait(2 * kFrameTime);
}

void Playtest::release(std::string_view name) {
    Finger* finger = fingerOn(name);
    if (!finger) throw PlaytestFailure(fmt::format("{} is not pressed", name));
    // The finger is lifted before it is erased, since erasing leaves `finger` dangling.
    game().service<Input>().fingerUp(finger->number, finger->point);
    std::erase_if(fingers_, [name](const Finger& other) { return other.holding == name; });
    frame();
}

void Playtest::tap(Vec2 point) {
    // Even at zero seconds `drag` makes one step. The point doesn't change, so no move is sent,
    // and the finger is down for two frames before it is lifted.
    drag(point, point, 0);
}

void Playtest::drag(Vec2 from, Vec2 to, float seconds) {
    putFingerDown(kFreeFinger, from);
    frame();
    const int frames = std::max(roundToInt(seconds / kFrameTime), 1);
    for (int done = 1; done <= frames; ++done) {
        // Counting from 1 makes the last step land exactly on `to`: four frames stop at 1/4, 1/2,
        // 3/4 and 1.
        moveFinger(*fingerOn(kFreeFinger), lerp(from, to, static_cast<float>(done) / static_cast<float>(frames)));
        frame();
    }
    release(kFreeFinger);
}

// The trick stick is the ollie button, so its throw waits for the finger that presses that.
void Playtest::stick(Stick which, Vec2 value) {
    if (which == Stick::Trick) {
        // The value outlives a release, so each later press throws the same way until a zero is
        // stored.
        trickThrow_ = value;
        if (fingerOn(kTrickStick)) deflect(kTrickStick, value);
    } else if (value == Vec2{}) {
        if (fingerOn(kPushStick)) release(kPushStick);
    } else {
        // Only the first call puts a finger down; later ones move that same finger.
        if (!fingerOn(kPushStick)) putFingerDown(kPushStick, pointOf(kPushStick));
        deflect(kPushStick, value);
    }
}

void Playtest::key(std::string_view name) {
    const auto key = KeyNamed(name);
    if (!key) throw PlaytestFailure(fmt::format("there is no key {}", name));
    game().service<Input>().keyDown(*key);
    // The key is held for one whole frame before it goes up.
    frame();
    game().service<Input>().keyUp(*key);
    frame();
}

void Playtest::type(const std::string& text) {
    game().service<Input>().type(text);
    frame();
}

std::vector<std::string> Playtest::tappable() {
    std::vector<std::string> names;
    for (Ui::Tappable& element : game().service<Ui>().tappables()) names.push_back(std::move(element.name));
    return names;
}

bool Playtest::canTap(std::string_view name) {
    return std::ranges::count(tappable(), name) > 0;
}

Vec2 Playtest::pointOf(std::string_view name) {
    for (const Ui::Tappable& element : game().service<Ui>().tappables()) {
        if (element.name == name) return element.point;
    }
    throw PlaytestFailure(fmt::format("{} is hidden or covered; there are: {}", name, fmt::join(tappable(), " ")));
}

Playtest::Finger* Playtest::fingerOn(std::string_view name) {
    const auto finger = std::ranges::find(fingers_, name, &Finger::holding);
    return finger == fingers_.end() ? nullptr : &*finger;
}

void Playtest::putFingerDown(std::string_view name, Vec2 point) {
    // Numbers keep counting up and are not reused, even after a restart. Adding may move the
    // vector's contents, so pointers from `fingerOn` must not be kept across this.
    fingers_.push_back({std::string(name), nextFinger_++, point, point});
    game().service<Input>().fingerDown(fingers_.back().number, point);
}

void Playtest::moveFinger(Finger& finger, Vec2 point) {
    if (std::exchange(finger.point, point) != point) game().service<Input>().fingerMove(finger.number, point);
}

void Playtest::deflect(std::string_view stickName, Vec2 value) {
    Finger& finger = *fingerOn(stickName);
    for (const GameObject* root : game().scene().roots()) {
        const GameObject* pad = root->findChild(stickName);
        if (!pad) continue;
        const auto& stick = pad->require<VirtualStick>();
        // Converts axis values to pixels. With a travel of 60, a range of 1 and 2 pixels per unit,
        // the factor is 120, so (0.5, 1) puts the finger 60 pixels right of and 120 above the
        // press point. Screen y runs downwards, hence the minus. Starting from the press point
        // keeps repeated calls from adding up.
        const float pixels = stick.travel / stick.range * game().service<Ui>().pixelsPerUnit();
        moveFinger(finger, finger.pressPoint + Vec2{value.x, -value.y} * pixels);
    }
}

}  // namespace velmora
