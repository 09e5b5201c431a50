#pragma once

#include "platform/scene/component.h"

namespace velmora {

class Skater;

/// The trigger inside a rider's solid collider: backs the rider out of a park object and stops it.
class PenetrateGuard : public Component {
public:
    /// An entry is followed by a stay in the same step, so the first contact counts twice.
    void onTriggerEnter(Collider& other) override { onTriggerStay(other); }
    void onTriggerStay(Collider& other) override;

    Ref<Skater> skater;
};

}  // namespace velmora
