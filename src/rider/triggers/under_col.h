#pragma once

#include "platform/scene/component.h"

namespace velmora {

class Skater;

/// The trigger round a rider's wheels: lands a rider that touches ground.
class UnderCol : public Component {
public:
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;

    Ref<Skater> skater;

private:
    int frameSpan = 0;
};

}  // namespace velmora
