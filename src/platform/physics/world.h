#pragma once

// Private to physics.

#include "platform/physics/collider_index.h"
#include "platform/physics/swept_bodies.h"
#include "platform/physics/trigger_contacts.h"
#include "platform/physics/tumbling_bodies.h"

namespace velmora::physics {

/// What the Physics service keeps from its callers.
struct World {
    /// The world of the application that the component lives in.
    static World& Of(const Component& component);

    ColliderIndex index;
    SweptBodies swept{index};
    TumblingBodies tumbling{index};
    TriggerContacts triggers{index};
};

}  // namespace velmora::physics
