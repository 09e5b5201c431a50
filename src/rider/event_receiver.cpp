/*
 * Turns the named events of an animation player into calls of bound actions. `awake` installs
 * `dispatch` as the player's callback, and `dispatch` finds the method whose name matches.
 */
#include "rider/event_receiver.h"

#include <utility>

#include "platform/animation/animation_player.h"
#include "platform/scene/game_object.h"

namespace velmora {

void EventReceiver::awake() {
    object().require<AnimationPlayer>().onEvent = [this](std::string_view event) { dispatch(event); };
}

void EventReceiver::dispatch(std::string_view event) const {
    static constexpr std::pair<std::string_view, void (EventReceiver::*)() const> kEvents[] = {
        {"PushKick", &EventReceiver::PushKick},
        {"PauseTrick", &EventReceiver::PauseTrick},
        {"ToSpin", &EventReceiver::ToSpin},
        {"FallOverEnd", &EventReceiver::FallOverEnd},
        {"RandingEnd", &EventReceiver::RandingEnd},
        {"RunEnd", &EventReceiver::RunEnd},
        {"RunRandingEnd", &EventReceiver::RunRandingEnd},
        {"ToIdle", &EventReceiver::ToIdle},
    };
    // A name without a row is ignored. The strings must equal the clips' event names, also where
    // the action is called otherwise, as `ToSpin` runs `actToSpinMotion`.
    for (const auto& [name, handler] : kEvents) {
        if (name == event) (this->*handler)();
    }
}

}  // namespace velmora
