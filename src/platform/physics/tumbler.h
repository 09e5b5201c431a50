#pragma once

// Private to physics.

#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/math/quat.h"

namespace velmora {
class Rigidbody;
}

namespace velmora::physics {

class ColliderIndex;
class Shape;

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

/// Stands in for a tumbling Rigidbody in Bullet's solver. Its origin is the middle of the collider, and it meets the
/// scenery as a few balls that fill the collider.
class Tumbler {
public:
    explicit Tumbler(Rigidbody& body);

    Rigidbody& body() const { return body_; }
    btRigidBody& standIn() { return standIn_; }

    void readScene();
    /// Contacts are made ahead of time, with the gap that is left, so that no speed carries a ball through a surface.
    void findContacts(const ColliderIndex& index, float seconds, const btCollisionObject& scenery,
                      std::vector<btPersistentManifold>& contacts) const;
    void advance(float seconds);
    void writeScene() const;

private:
    /// Gives the size of the box around the shape.
    Vec3 fillWithBalls(const Shape& shape);
    btTransform frameInScene() const;

    Rigidbody& body_;
    const Rigidbody* carrier_ = nullptr;
    Vec3 offset_;
    std::vector<Vec3> balls_;
    float ballRadius_ = 0;
    btRigidBody standIn_{1, nullptr, nullptr};
};

}  // namespace velmora::physics
