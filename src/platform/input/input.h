#pragma once

#include <bitset>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/application.h"

namespace velmora {

/// The keys that the game knows. The letters stand for their places on a QWERTY keyboard.
enum class Key { W, A, S, D, R, Up, Down, Left, Right, Space, Escape, Return, Backspace, Count };

/// "W", "Up", "Escape"...; empty for any other name.
std::optional<Key> KeyNamed(std::string_view name);

/// A finger on the screen, or the mouse with its left button down.
struct Touch {
    int finger = 0;
    /// Pixels from the bottom left corner, as a camera takes them.
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
    bool began = false;
    /// It is still listed in the frame in which it ends.
    bool ended = false;
};

/// What the player does, a frame at a time. However quick a tap or a keystroke is, one frame sees it begin and a later
/// one sees it end.
class Input : public Service {
public:
    /// The finger number under which the mouse is reported.
    static constexpr int kMouse = -1;

    /// Oldest first.
    const std::vector<Touch>& touches() const { return touches_; }
    /// By how many pixels two fingers have moved apart in this frame. Turning the wheel away counts as that too.
    float pinch() const;
    /// Notches turned away from the player in this frame, and where the mouse was.
    float wheel() const { return wheel_; }
    Vec2 wheelPosition() const { return wheelPosition_; }

    bool isHeld(Key key) const { return held_[index(key)]; }
    bool wentDown(Key key) const { return wentDown_[index(key)]; }
    bool wentUp(Key key) const { return wentUp_[index(key)]; }
    /// UTF-8 typed in this frame.
    const std::string& typed() const { return typed_; }
    /// What an input method is still putting together.
    const std::string& composition() const { return composition_; }

    /// The axes "Horizontal" and "Vertical", and "HorizontalOllie" and "VerticalOllie". The virtual sticks write them.
    Vec2 pushStick;
    Vec2 trickStick;
    bool hasTouchScreen = false;
    /// A text field has the keyboard: the window turns text input on, and the keys steer nothing.
    bool isEditingText = false;

    // Events, from the window or a playtest. Points are pixels from the top left corner.

    void fingerDown(int finger, Vec2 point) { events_.emplace_back(FingerEvent{finger, point, Change::Down}); }
    void fingerMove(int finger, Vec2 point) { events_.emplace_back(FingerEvent{finger, point, Change::Move}); }
    void fingerUp(int finger, Vec2 point) { events_.emplace_back(FingerEvent{finger, point, Change::Up}); }
    void turnWheel(float notches, Vec2 point) { events_.emplace_back(WheelEvent{notches, point}); }
    /// A further `keyDown` while the key is held is a repeat, which only Backspace heeds.
    void keyDown(Key key) { events_.emplace_back(KeyEvent{key, true}); }
    void keyUp(Key key) { events_.emplace_back(KeyEvent{key, false}); }
    void type(std::string text) { events_.emplace_back(std::move(text)); }
    void compose(std::string text) { composition_ = std::move(text); }

private:
    enum class Change { Down, Move, Up };

    struct FingerEvent {
        int finger;
        Vec2 point;
        Change change;
    };

    struct WheelEvent {
        float notches;
        Vec2 point;
    };

    struct KeyEvent {
        Key key;
        bool down;
    };

    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }

    void readInput() override;

    // Each returns false when the event has to wait for the next frame.
    bool apply(const FingerEvent& event);
    bool apply(const WheelEvent& event);
    bool apply(const KeyEvent& event);
    bool apply(const std::string& text);

    std::deque<std::variant<FingerEvent, WheelEvent, KeyEvent, std::string>> events_;
    std::vector<Touch> touches_;
    float wheel_ = 0;
    Vec2 wheelPosition_;
    Keys held_, wentDown_, wentUp_;
    std::string typed_;
    std::string composition_;
};

inline Input& input() {
    return app().service<Input>();
}

}  // namespace velmora
