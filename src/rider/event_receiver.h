#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace velmora {

/// Passes the events of a person model's clips to whoever has bound them. An unbound event does nothing.
class EventReceiver : public Component {
public:
    /// Listens to the animation player on the same object.
    void awake() override;

    Action actPushKick;
    Action actPauseTrick;
    Action actToSpinMotion;
    Action actFallOverEnd;
    Action actRandingEnd;
    Action actRunEnd;
    Action actRunRandingEnd;
    Action actToIdle;

private:
    void dispatch(std::string_view event) const;
};

}  // namespace velmora
