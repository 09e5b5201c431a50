/*
 * Translates SDL events into calls on `Input`. The left mouse button acts as a finger with an id
 * of its own, so the mouse and a touch screen share one path from here on. Positions of mouse,
 * wheel and fingers are converted to pixels of the drawable, whatever units SDL reports them in.
 */
#include "platform/window/window_input.h"

#include <SDL.h>

#include "platform/input/input.h"

namespace velmora {
namespace {

// Scancodes name a key's place on the keyboard, not its letter, so W, A, S and D stay together on
// other layouts. Two scancodes may map to one key, as Escape does, and those not listed are
// ignored.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_R, Key::R},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_KP_ENTER, Key::Return},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
};

Vec2 SizeOf(SDL_Window& window, void (*query)(SDL_Window*, int*, int*)) {
    // Starting from 1 keeps the division in `MousePoint` valid if a query writes nothing.
    int width = 1;
    int height = 1;
    query(&window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

/// On a dense display the mouse is reported in units larger than a pixel.
Vec2 MousePoint(SDL_Window& window, int x, int y) {
    const Vec2 units = SizeOf(window, SDL_GetWindowSize);
    // In a window 800 units wide with 1600 pixels, an x of 200 is a quarter of the way, thus pixel
    // 400.
    return Vec2{x / units.x, y / units.y} * SizeOf(window, SDL_GL_GetDrawableSize);
}

// Repeats that SDL sends while a key is held are passed on as further `keyDown` calls.
void FeedKey(Input& input, const SDL_KeyboardEvent& event) {
    for (const auto& [scancode, key] : kKeys) {
        if (scancode != event.keysym.scancode) continue;
        event.state == SDL_PRESSED ? input.keyDown(key) : input.keyUp(key);
    }
}

void FeedButton(Input& input, const SDL_MouseButtonEvent& event, SDL_Window& window) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 point = MousePoint(window, event.x, event.y);
    event.state == SDL_PRESSED ? input.fingerDown(Input::kMouse, point) : input.fingerUp(Input::kMouse, point);
}

void FeedMotion(Input& input, const SDL_MouseMotionEvent& event, SDL_Window& window) {
    // Motion without the left button held is dropped, as there is no finger down to move.
    if (event.state & SDL_BUTTON_LMASK) input.fingerMove(Input::kMouse, MousePoint(window, event.x, event.y));
}

void FeedWheel(Input& input, const SDL_MouseWheelEvent& event, SDL_Window& window) {
    // The precise value keeps fractions of a notch, which smooth wheels and touch pads report.
    input.turnWheel(event.preciseY, MousePoint(window, event.mouseX, event.mouseY));
}

void FeedFinger(Input& input, const SDL_TouchFingerEvent& event, SDL_Window& window) {
    // A touch pad reports fingers too, but it moves the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    input.hasTouchScreen = true;
    // Keeps the low 31 bits, so an id too large for an `int` still gives a number that is not
    // negative: 2147483653 becomes 5.
    const int finger = static_cast<int>(event.fingerId & std::numeric_limits<int>::max());
    // SDL gives touches as fractions of the window, so 0.5 across 1600 pixels is 800.
    const Vec2 point = Vec2{event.x, event.y} * SizeOf(window, SDL_GL_GetDrawableSize);
    if (event.type == SDL_FINGERDOWN) input.fingerDown(finger, point);
    if (event.type == SDL_FINGERMOTION) input.fingerMove(finger, point);
    if (event.type == SDL_FINGERUP) input.fingerUp(finger, point);
}

}  // namespace

void FeedInput(Input& input, const SDL_Event& event, SDL_Window& window) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FeedKey(input, event.key);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return FeedButton(input, event.button, window);
        case SDL_MOUSEMOTION: return FeedMotion(input, event.motion, window);
        case SDL_MOUSEWHEEL: return FeedWheel(input, event.wheel, window);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return FeedFinger(input, event.tfinger, window);
        case SDL_TEXTINPUT: return input.type(event.text.text);
        // Text still being composed, as with an input method, goes separately from the finished
        // text above.
        case SDL_TEXTEDITING: return input.compose(event.edit.text);
        default: return;
    }
}

}  // namespace velmora
