#pragma once

#include "platform/scene/component.h"

namespace velmora {

class Skater;

/// The trigger "colJump" of a trampoline: throws a rider that falls into it along its own up direction.
class JumpCol : public Component {
public:
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void update() override;

private:
    float angleOfTravel(const Skater& rider) const;

    Ref<Skater> currentSkater;
    float timeBounding = 0;
};

}  // namespace velmora
