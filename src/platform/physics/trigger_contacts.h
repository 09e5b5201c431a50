#pragma once

// Private to physics.

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/physics/collider.h"

namespace velmora::physics {

class ColliderIndex;

/// Keeps track of what is inside which trigger, and tells the components.
class TriggerContacts {
public:
    explicit TriggerContacts(ColliderIndex& index) : index_(index) {}

    /// Exits first, then entries, then stays; each kind in the order in which the colliders were switched on.
    void step();

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    using Callback = void (Component::*)(Collider&);

    struct Contact {
        Key ids;
        Ref<Collider> first;
        Ref<Collider> second;

        bool isIntact() const;
        void report(Callback callback) const;
    };

    /// The colliders of one rider, which are looked up together.
    using Group = std::span<const Proxy* const>;

    void findContacts();
    void findContactsOf(Group group, Group laterGroups);
    void test(const Proxy& one, const Proxy& other);

    ColliderIndex& index_;
    /// Sorted by `ids`.
    std::vector<Contact> contacts_;
};

}  // namespace velmora::physics
