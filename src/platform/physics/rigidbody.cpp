/*
 * Keeps a body's velocity and pending force, and tells the physics World whether to move the body.
 * Forces add up until `accelerate` turns them into velocity.
 */
#include "platform/physics/rigidbody.h"

#include "platform/physics/physics.h"
#include "platform/physics/world.h"

namespace velmora {

void Rigidbody::setVelocity(Vec3 velocity) {
    if (isFinite(velocity)) velocity_ = velocity;
}

void Rigidbody::setAngularVelocity(Vec3 angularVelocity) {
    if (isFinite(angularVelocity)) angularVelocity_ = angularVelocity;
}

void Rigidbody::addForce(Vec3 force) {
    if (!isKinematic_ && isFinite(force)) force_ += force;
}

void Rigidbody::setKinematic(bool kinematic) {
    if (std::exchange(isKinematic_, kinematic) == kinematic) return;
    if (kinematic) velocity_ = angularVelocity_ = force_ = {};
    // A body that is not running is enlisted later, by `onEnable`.
    if (isRunning()) enlist();
}

void Rigidbody::accelerate() {
    const Vec3 gravity = useGravity ? kDown * Physics::kGravity : Vec3{};
    const Vec3 acceleration = gravity + std::exchange(force_, {}) / mass_;
    // The clamp stops a large drag from reversing the velocity, and `setVelocity` keeps the old
    // one if the result is not finite.
    setVelocity((velocity_ + acceleration * kStep) * clamp01(1 - drag * kStep));
}

// Colliders that woke earlier have taken themselves for scenery.
void Rigidbody::awake() {
    for (const Collider* collider : object().getAllInChildren<Collider>()) {
        if (physics::Proxy* proxy = physics::Proxy::Of(*collider)) proxy->forgetBody();
    }
}

void Rigidbody::enlist() {
    // Kinematic bodies are passed on too, with `isMoved` false, so this both starts and stops the
    // moving.
    const bool isMoved = isRunning() && !isKinematic_;
    transform().setInterpolated(isMoved);
    physics::World& world = physics::World::Of(*this);
    if (motion_ == Motion::Swept) {
        world.swept.enlist(*this, isMoved);
    } else {
        world.tumbling.enlist(*this, isMoved);
    }
}

}  // namespace velmora
