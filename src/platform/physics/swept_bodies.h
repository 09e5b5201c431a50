#pragma once

// Private to physics.

#include <vector>

#include "platform/physics/sliding_sphere.h"

namespace velmora {
class Rigidbody;
}

namespace velmora::physics {

class ColliderIndex;

/// Moves the bodies of `Rigidbody::Motion::Swept`.
class SweptBodies {
public:
    explicit SweptBodies(ColliderIndex& index) : index_(index) {}

    void enlist(Rigidbody& body, bool isMoved);
    void step();

private:
    struct Entry {
        Rigidbody* body = nullptr;
        /// Of radius 0 while the body has no solid sphere.
        SlidingSphere sphere;
        Point startCenter{};
        const Rigidbody* carrier = nullptr;
    };

    static void Prepare(Entry& entry);
    static void Collide(Entry& first, Entry& second);
    void move(Entry& entry) const;

    ColliderIndex& index_;
    std::vector<Entry> entries_;
};

}  // namespace velmora::physics
