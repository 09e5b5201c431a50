#pragma once

struct SDL_Window;
union SDL_Event;

namespace velmora {

class Input;

/// Hands on an event of the mouse, a finger or the keyboard, and ignores any other.
void FeedInput(Input& input, const SDL_Event& event, SDL_Window& window);

}  // namespace velmora
