#pragma once

#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace velmora {

/// Lets physics move an object. To teleport a body, or to turn a swept one, set its transform. While physics
/// moves it, it is drawn between its last two steps.
class Rigidbody : public Component {
public:
    enum class Motion {
        /// The SphereCollider on the body's own object slides without friction along whatever is solid, and passes
        /// through nothing at any speed. Physics never turns the body. Riders move this way.
        Swept,
        /// The solid collider on the body's own object tumbles over the scenery, with friction, held by its Joint.
        /// It meets no other body. Ragdoll bones move this way.
        Tumbling,
    };

    explicit Rigidbody(float mass, Motion motion = Motion::Swept) : mass_(mass), motion_(motion) {}

    float mass() const { return mass_; }
    Motion motion() const { return motion_; }

    Vec3 velocity() const { return velocity_; }
    /// A velocity that is not finite is ignored.
    void setVelocity(Vec3 velocity);

    /// Radians a second about each world axis. It turns tumbling bodies only.
    Vec3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(Vec3 angularVelocity);

    /// Changes the velocity by force x step / mass at the next step, once. A kinematic body ignores it.
    void addForce(Vec3 force);

    /// A kinematic body stays wherever its transform is put, and costs nothing while its colliders are off.
    /// Turning kinematic stops the body.
    bool isKinematic() const { return isKinematic_; }
    void setKinematic(bool kinematic);

    /// Adds a step's worth of gravity, forces and drag to the velocity. Physics calls it.
    void accelerate();

    void awake() override;
    void onEnable() override { enlist(); }
    void onDisable() override { enlist(); }

    bool useGravity = true;
    /// The share of its velocity that the body loses in a second.
    float drag = 0;

private:
    void enlist();

    float mass_;
    Motion motion_;
    Vec3 velocity_;
    Vec3 angularVelocity_;
    Vec3 force_;
    bool isKinematic_ = false;
};

}  // namespace velmora
