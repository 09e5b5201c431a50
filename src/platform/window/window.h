#pragma once

#include <memory>
#include <string>

#include "platform/render/surface.h"

struct SDL_Window;
union SDL_Event;

namespace velmora {

class Application;
class Image;

/// The window in which one game is played. It must go before its application does.
class Window : private Surface {
public:
    /// Opens at the application's screen size. Throws `StartupError` when there is no display, or no OpenGL ES 3.
    Window(Application& application, const std::string& title, bool fullscreen);
    ~Window() override;

    void setIcon(Image icon);
    /// Runs frames, at most 60 a second, until the game quits or the window is closed. While the window is minimised
    /// the game is paused.
    void run();

private:
    /// Keeps SDL's video subsystem running.
    struct Video {
        Video();
        ~Video();
    };

    void makeCurrent() override;
    void handleEvents();
    void handle(const SDL_Event& event);
    void followSize();
    void followTextInput();

    Application& application_;
    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    bool minimised_ = false;
};

}  // namespace velmora
