#pragma once

// Private to physics.

#include <memory>
#include <vector>

namespace velmora {
class Rigidbody;
}

namespace velmora::physics {

class ColliderIndex;

/// Moves the bodies of `Rigidbody::Motion::Tumbling` with Bullet's solver. The scene holds their state; the solver is
/// set up anew whenever one starts or stops tumbling, and does not exist while none does.
class TumblingBodies {
public:
    explicit TumblingBodies(ColliderIndex& index);
    ~TumblingBodies();

    void enlist(Rigidbody& body, bool isMoved);
    void step();

private:
    class Solver;

    ColliderIndex& index_;
    std::vector<Rigidbody*> bodies_;
    std::unique_ptr<Solver> solver_;
};

}  // namespace velmora::physics
