/*
 * Opens an SDL window with an OpenGL ES 3 context and drives the application from it. Each turn of
 * the loop waits for the frame's time, hands on events, adopts the drawable size, runs the frame,
 * swaps the buffers and then matches SDL's text input to what the game wants. The renderer holds a
 * pointer to the window from the end of construction until the destructor body, which runs before
 * the context and window are destroyed.
 */
#include "platform/window/window.h"

#include <chrono>
#include <thread>

#include <SDL.h>

#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/window/window_input.h"

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;

constexpr ScreenSize kSmallestWindow{320, 180};

/// Holds the frames to their rate, and says how long each one was.
class FramePacer {
public:
    // Each due time follows from the last one, not from when the thread woke, so small delays
    // don't add up. After a long frame the schedule restarts from now instead of rushing to catch
    // up. If a frame were 16 ms and the work took 40, the next would start at once and report 40
    // ms.
    float waitForNextFrame() {
        constexpr auto kFrame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(kFrameTime));
        due_ = std::max(due_ + kFrame, Clock::now());
        std::this_thread::sleep_until(due_);
        const Clock::time_point before = std::exchange(last_, due_);
        return std::chrono::duration<float>(last_ - before).count();
    }

private:
    Clock::time_point due_ = Clock::now();
    Clock::time_point last_ = due_;
};

SDL_Window* OpenWindow(const std::string& title, ScreenSize size, bool fullscreen) {
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    if (!window) throw StartupError(std::string("cannot open a window: ") + SDL_GetError());
    return window;
}

}  // namespace

Window::Video::Video() {
    constexpr const char* kNoDisplay = "no display to open a window on";
    // Left to itself, SDL would fall back on a driver that shows nothing.
    const char* drivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    // At default priority the hint yields to a driver chosen through the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
    // Touches arrive as finger events already; mouse events made from them would report each one
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw StartupError(kNoDisplay);
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Members are built in the order of their declaration: video subsystem, window, context. They go
// in reverse, also when a later step throws, so the context is deleted while its window still
// exists.
Window::Window(Application& application, const std::string& title, bool fullscreen)
    : application_(application),
      window_(OpenWindow(title, application.screen(), fullscreen), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
    if (!context_) throw StartupError(std::string("OpenGL ES 3 is not available: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_.get(), kSmallestWindow.width, kSmallestWindow.height);
    // Adaptive if there is a choice: a late frame then does not wait for a whole refresh.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    // The drawable can differ from the size asked for, as in fullscreen or on a dense display, so
    // the application learns the real one before its first frame.
    followSize();
    application_.service<Renderer>().setWindow(this);
}

Window::~Window() {
    application_.service<Renderer>().setWindow(nullptr);
}

void Window::setIcon(Image icon) {
    // The surface borrows the icon's pixels, which must outlive it. SDL keeps its own copy for the
    // window, so the surface can be freed straight away.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels().data(), icon.width(), icon.height(), 32,
                                           icon.width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::run() {
    FramePacer pacer;
    while (!application_.isQuitting()) {
        const float seconds = pacer.waitForNextFrame();
        handleEvents();
        followSize();
        application_.runFrame(seconds);
        SDL_GL_SwapWindow(window_.get());
        followTextInput();
    }
}

void Window::makeCurrent() {
    SDL_GL_MakeCurrent(window_.get(), context_.get());
}

// While minimised, this blocks until an event arrives, so a paused game does not spin. The
// condition is checked again after each event: restoring the window goes back to polling, and
// quitting does not wait for another event.
void Window::handleEvents() {
    SDL_Event event;
    while (minimised_ && !application_.isQuitting() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) handle(event);
}

void Window::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        application_.quit();
    } else if (event.type == SDL_WINDOWEVENT) {
        // Reading the window's flags, not the kind of event, lets any window event bring the pause
        // up to date.
        minimised_ = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
        application_.setPaused(minimised_);
    } else {
        FeedInput(application_.service<Input>(), event, *window_);
    }
}

void Window::followSize() {
    ScreenSize size;
    SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
    // An empty drawable is ignored, and the application keeps its last usable size.
    if (size.width > 0 && size.height > 0) application_.setScreen(size);
}

void Window::followTextInput() {
    const bool wanted = application_.service<Input>().isEditingText;
    // Comparing with SDL's own state means it is started or stopped just when the two differ.
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) (wanted ? SDL_StartTextInput : SDL_StopTextInput)();
}

}  // namespace velmora
