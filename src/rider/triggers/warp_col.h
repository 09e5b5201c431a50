#pragma once

#include "platform/scene/component.h"

namespace velmora {

/// The trigger of a warp gate. It must sit at its warp object's origin, by which an unpaired gate is looked up.
class WarpCol : public Component {
public:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    /// The partner gate; empty for a gate that is paired by the order of `DB::WarpPositions`.
    Ref<Transform> ToWarp;
};

}  // namespace velmora
