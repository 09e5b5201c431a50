/*
 * Turns a queue of input events into the state of one frame. Each frame first clears what the last
 * one reported, then applies events from the front until one of them would hide a change already
 * recorded. That event and those behind it stay queued, so their order holds across frames.
 */
#include "platform/input/input.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr float kPinchPixelsPerNotch = 40;

Vec2 FromBottomLeft(Vec2 point) {
    return {point.x, static_cast<float>(app().screen().height) - point.y};
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    constexpr std::string_view kNames[] = {"W",    "A",     "S",     "D",      "R",      "Up",       "Down",
                                           "Left", "Right", "Space", "Escape", "Return", "Backspace"};
    static_assert(std::size(kNames) == static_cast<std::size_t>(Key::Count));
    const auto* match = std::ranges::find(kNames, name);
    return match == std::end(kNames) ? std::nullopt : std::optional(static_cast<Key>(match - kNames));
}

float Input::pinch() const {
    // With fewer than two fingers the wheel stands in: 2 notches read as 80 pixels.
    if (touches_.size() < 2) return wheel_ * kPinchPixelsPerNotch;
    const Touch& a = touches_[0];
    const Touch& b = touches_[1];
    // Taking off each delta gives where the fingers stood before this frame: 120 pixels apart now
    // and 100 then gives 20.
    return distance(a.position, b.position) - distance(a.position - a.delta, b.position - b.delta);
}

void Input::readInput() {
    // Ended touches must go before the next step, which resets the flag that marks them.
    std::erase_if(touches_, [](const Touch& touch) { return touch.ended; });
    for (Touch& touch : touches_) touch = {touch.finger, touch.position};
    wheel_ = 0;
    wentDown_.reset();
    wentUp_.reset();
    typed_.clear();

    const auto take = [this](const auto& event) { return apply(event); };
    while (!events_.empty() && std::visit(take, events_.front())) events_.pop_front();
}

bool Input::apply(const FingerEvent& event) {
    const Vec2 position = FromBottomLeft(event.point);
    const auto touch = std::ranges::find(touches_, event.finger, &Touch::finger);
    if (touch == touches_.end()) {
        // A move or release of a finger that is not listed is used up without effect.
        if (event.change == Change::Down) touches_.push_back({event.finger, position, {}, true});
        return true;
    }
    if (touch->began || touch->ended) return false;
    touch->delta += position - touch->position;
    touch->position = position;
    touch->ended = event.change == Change::Up;
    return true;
}

bool Input::apply(const WheelEvent& event) {
    wheel_ += event.notches;
    wheelPosition_ = FromBottomLeft(event.point);
    return true;
}

bool Input::apply(const KeyEvent& event) {
    const std::size_t key = index(event.key);
    // A key changes at most once a frame, and no key event is applied after text in the same
    // frame.
    if (wentDown_[key] || wentUp_[key] || !typed_.empty()) return false;
    // An event that leaves the key as it was is dropped, but Backspace goes on, so that each
    // repeat sets `wentDown_` again.
    if (held_[key] == event.down && event.key != Key::Backspace) return true;
    held_[key] = event.down;
    (event.down ? wentDown_ : wentUp_).set(key);
    return true;
}

// Text and keys keep their order by never sharing a frame while a field is being edited.
bool Input::apply(const std::string& text) {
    if (isEditingText && wentDown_.any()) return false;
    typed_ += text;
    composition_.clear();
    return true;
}

}  // namespace velmora
