#pragma once

#include <memory>

#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace velmora {

struct Mesh;

namespace physics {
class Proxy;
class Shape;
}  // namespace physics

/// A shape that bodies and queries can meet. It counts while it is enabled and its object is active, follows its
/// transform by itself (the next query already sees a move), and takes any scale; flattened to nothing it is absent.
///
/// A collider belongs to the nearest Rigidbody at or above its object. Without one it is scenery, which costs nothing
/// while it stands still.
class Collider : public Component {
public:
    enum class Role {
        /// Stops bodies.
        Solid,
        /// Lets everything through and reports it to the components of both objects: entry, then stay at every
        /// step (the first included), then exit. Scenery never triggers scenery, nor do the colliders of one rider
        /// trigger one another. A collider that is switched off or destroyed leaves without an exit.
        Trigger,
        /// Answers queries and nothing else: for things that are picked with a finger.
        QueryOnly,
        /// Stops nothing, triggers nothing and answers only the scenery queries that ask for it: for what a body
        /// should feel above its own collider, such as a rail at chest height.
        Obstacle,
    };

    ~Collider() override;

    Role role() const { return role_; }
    bool isTrigger() const { return role_ == Role::Trigger; }

    /// Where the shape's middle is, in the object's own space.
    Vec3 center() const { return center_; }

    void onEnable() override;
    void onDisable() override;

protected:
    Collider(Vec3 center, Role role);

private:
    friend class physics::Proxy;

    /// Makes `shape` what this collider is in the world now.
    virtual void fit(physics::Shape& shape) const = 0;

    Vec3 center_;
    Role role_;
    /// Only while it is running.
    std::unique_ptr<physics::Proxy> proxy_;
};

/// The radius grows with the largest of the three scale factors.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius, Vec3 center = {}, Role role = Role::Solid)
        : Collider(center, role), radius_(radius) {}

    float radius() const { return radius_; }

private:
    void fit(physics::Shape& shape) const override;

    float radius_;
};

/// A cylinder with round ends. `height` includes the ends and grows with the scale along `axis`; the radius grows
/// with the larger of the two other factors.
class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    CapsuleCollider(float radius, float height, Axis axis = Axis::Y, Vec3 center = {}, Role role = Role::Solid)
        : Collider(center, role), radius_(radius), height_(height), axis_(axis) {}

private:
    void fit(physics::Shape& shape) const override;

    float radius_;
    float height_;
    Axis axis_;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = kOne, Vec3 center = {}, Role role = Role::Solid)
        : Collider(center, role), size_(size) {}

    Vec3 size() const { return size_; }

private:
    void fit(physics::Shape& shape) const override;

    Vec3 size_;
};

/// The triangles of a mesh, met from their front only: a mesh is a surface and has no inside.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(std::shared_ptr<const Mesh> mesh, Role role = Role::Solid)
        : Collider({}, role), mesh_(std::move(mesh)) {}

private:
    void fit(physics::Shape& shape) const override;

    std::shared_ptr<const Mesh> mesh_;
};

}  // namespace velmora
