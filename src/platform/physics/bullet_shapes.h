#pragma once

// Private to physics: our shapes as Bullet's solver wants them.

#include <memory>

#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "platform/math/quat.h"

namespace velmora::physics {

class ColliderIndex;
class Shape;

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

/// The convex hull of `shape` in the space of `frame`.
std::unique_ptr<btConvexShape> MakeHull(const Shape& shape, const btTransform& frame);

/// All solid scenery as one shape, read from the index on demand, so that Bullet needs no copy of a park.
class SceneryShape : public btConcaveShape {
public:
    explicit SceneryShape(const ColliderIndex& index);

    void processAllTriangles(btTriangleCallback* callback, const btVector3& low, const btVector3& high) const override;
    void getAabb(const btTransform& frame, btVector3& low, btVector3& high) const override;
    void calculateLocalInertia(btScalar /*mass*/, btVector3& inertia) const override { inertia.setZero(); }
    void setLocalScaling(const btVector3& scaling) override { scaling_ = scaling; }
    const btVector3& getLocalScaling() const override { return scaling_; }
    const char* getName() const override { return "Scenery"; }

private:
    const ColliderIndex& index_;
    btVector3 scaling_{1, 1, 1};
};

}  // namespace velmora::physics
