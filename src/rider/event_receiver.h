#pragma once

#include <string_view>

#include "platform/scene/component.h"
#include "state/action.h"

namespace velmora {

/// Passes the events of a person model's clips to whoever has bound them. An unbound event does nothing.
class EventReceiver : public Component {
public:
    /// Listens to the animation player on the same object.
    void awake() override;

    // The events, by the names that the clips give them.
    void PushKick() const { RunIfSet(actPushKick); }
    void PauseTrick() const { RunIfSet(actPauseTrick); }
    void ToSpin() const { RunIfSet(actToSpinMotion); }
    void FallOverEnd() const { RunIfSet(actFallOverEnd); }
    void RandingEnd() const { RunIfSet(actRandingEnd); }
    void RunEnd() const { RunIfSet(actRunEnd); }
    void RunRandingEnd() const { RunIfSet(actRunRandingEnd); }
    void ToIdle() const { RunIfSet(actToIdle); }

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
