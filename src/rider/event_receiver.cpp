#include "rider/event_receiver.h"

#include <utility>

#include "platform/animation/animation_player.h"
#include "platform/scene/game_object.h"

namespace velmora {

void EventReceiver::awake() {
    object().require<AnimationPlayer>().onEvent = [this](std::string_view event) { dispatch(event); };
}

void EventReceiver::dispatch(std::string_view event) const {
    static constexpr std::pair<std::string_view, Action EventReceiver::*> kEvents[] = {
        {"PushKick", &EventReceiver::actPushKick},
        {"PauseTrick", &EventReceiver::actPauseTrick},
        {"ToSpin", &EventReceiver::actToSpinMotion},
        {"FallOverEnd", &EventReceiver::actFallOverEnd},
        {"RandingEnd", &EventReceiver::actRandingEnd},
        {"RunEnd", &EventReceiver::actRunEnd},
        {"RunRandingEnd", &EventReceiver::actRunRandingEnd},
        {"ToIdle", &EventReceiver::actToIdle},
    };
    for (const auto& [name, action] : kEvents) {
        if (name == event && this->*action) (this->*action)();
    }
}

}  // namespace velmora
