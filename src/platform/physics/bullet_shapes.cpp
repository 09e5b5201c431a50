/*
 * Turns collider shapes into ones that Bullet can collide. MakeHull copies one shape into a convex
 * one in the space of a frame, while SceneryShape copies nothing and hands over triangles from the
 * index for each region it is asked about. It reads the index as last refreshed, so a refresh has
 * to come before Bullet asks.
 */
#include "platform/physics/bullet_shapes.h"

#include <array>

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btMultiSphereShape.h>

#include "platform/physics/collider_index.h"

namespace velmora::physics {
namespace {

constexpr float kHullMargin = 0.01f;
constexpr float kWorldRadius = 1e5f;

/// A round shape has no triangles. To a body at `from` it looks like a small one that touches it at the nearest point.
std::optional<Triangle> TangentTriangle(const Capsule& capsule, const Point& from) {
    const Point onAxis = capsule.closestOnAxis(from);
    const Vec3 outwards = normalized(ToVec3(from - onAxis));
    const Point middle = onAxis + ToPoint(outwards) * capsule.radius;
    const Quat facing = Quat::lookRotation(outwards);
    // The corners run so that their normal, (2, 0, 0) x (1, 2, 0) = (0, 0, 4), points along local
    // +z, which is turned outwards. In the other order the triangle would face into the shape.
    const auto corner = [&](Vec3 offset) { return middle + ToPoint(facing * offset) * (capsule.radius / 2); };
    return Triangle::Through(corner({-1, -1, 0}), corner({1, -1, 0}), corner(kUp));
}

}  // namespace

std::unique_ptr<btConvexShape> MakeHull(const Shape& shape, const btTransform& frame) {
    const auto local = [&](const Point& point) { return frame.invXform(ToBullet(ToVec3(point))); };
    if (const std::optional<Capsule>& capsule = shape.capsule()) {
        // A sphere arrives here too, with both centres the same.
        const std::array centers{local(capsule->a), local(capsule->b)};
        const auto radius = static_cast<btScalar>(capsule->radius);
        const std::array radii{radius, radius};
        return std::make_unique<btMultiSphereShape>(centers.data(), radii.data(), centers.size());
    }
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(kHullMargin);
    shape.forTrianglesNear(shape.extent(), [&](const Triangle& triangle) {
        for (const Point& corner : {triangle.a, triangle.b, triangle.c}) hull->addPoint(local(corner));
    });
    return hull;
}

SceneryShape::SceneryShape(const ColliderIndex& index) : index_(index) {
    m_shapeType = CUSTOM_CONCAVE_SHAPE_TYPE;
}

void SceneryShape::processAllTriangles(btTriangleCallback* callback, const btVector3& low,
                                       const btVector3& high) const {
    const Extent region{ToPoint(FromBullet(low)), ToPoint(FromBullet(high))};
    const Point middle = (region.min + region.max) / 2.0;
    const auto offer = [&](const Triangle& triangle) {
        // The middle of the region stands for the body: a triangle that has it behind its plane is
        // skipped, as surfaces are one-sided.
        if (triangle.heightOf(middle) < 0 || !region.reaches(triangle.extent())) return;
        std::array corners{ToBullet(ToVec3(triangle.a)), ToBullet(ToVec3(triangle.b)), ToBullet(ToVec3(triangle.c))};
        callback->processTriangle(corners.data(), 0, 0);
    };
    index_.forSceneryNear(region, [&](const Proxy& proxy) {
        if (proxy.collider.role() != Collider::Role::Solid) return;
        proxy.shape.forTrianglesNear(region, offer);
        if (!proxy.shape.capsule()) return;
        if (const auto tangent = TangentTriangle(*proxy.shape.capsule(), middle)) offer(*tangent);
    });
}

void SceneryShape::getAabb(const btTransform& /*frame*/, btVector3& low, btVector3& high) const {
    // The frame plays no part, and the triangles come in world space, so the body with this shape
    // has to stay at the origin, unrotated.
    high = ToBullet(kOne * kWorldRadius);
    low = -high;
}

}  // namespace velmora::physics
