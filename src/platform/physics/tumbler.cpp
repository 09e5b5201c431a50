#include "platform/physics/tumbler.h"

#include "platform/physics/collider_index.h"
#include "platform/physics/rigidbody.h"

namespace velmora::physics {
namespace {

constexpr float kFriction = 0.7f;
constexpr float kAngularDamping = 0.8f;
/// Thin limbs turn too easily for the solver, and would tremble.
constexpr float kInertiaFactor = 4;
constexpr Vec3 kSizeWithoutCollider{0.2f, 0.2f, 0.2f};
/// Surfaces this near count whichever way a ball is going, since its joints may yet pull it there.
constexpr double kLookAround = 0.2;

Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

Quat FromBullet(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

// The inertia of a solid box about its middle: mass 12 and size (1, 2, 3) give (13, 10, 5).
Vec3 InertiaOfBox(float mass, Vec3 size) {
    const Vec3 squares = size * size;
    return Vec3{squares.y + squares.z, squares.x + squares.z, squares.x + squares.y} * (mass / 12);
}

// The normal points from the solid to the ball, so the ball's nearest point lies one radius
// against it. A positive gap is room left, a negative one is penetration.
btManifoldPoint ContactPoint(const Sweep& ball, const Point& normal, double gap) {
    btManifoldPoint point({0, 0, 0}, {0, 0, 0}, ToBullet(ToVec3(normal)), static_cast<btScalar>(gap));
    point.m_positionWorldOnA = ToBullet(ToVec3(ball.origin - normal * ball.radius));
    point.m_positionWorldOnB = point.m_positionWorldOnA;
    point.m_combinedFriction = kFriction;
    return point;
}

/// The nearest spot of the solid, and the one that the ball is heading for.
void AddContactPoints(const Sweep& ball, const Shape& solid, btPersistentManifold& contact) {
    if (const std::optional<Point> push = solid.wayOut(ball.origin, ball.radius + kLookAround)) {
        // The ball was enlarged by kLookAround for the query, so that much is taken off again: a
        // push of 0.15 means a gap of 0.05, and one of 0.25 a penetration of 0.05.
        contact.addManifoldPoint(ContactPoint(ball, glm::normalize(*push), kLookAround - glm::length(*push)));
    }
    // So short a path stays within the look-around, which the nearest spot already covers.
    if (ball.length < kLookAround / 2) return;
    if (const std::optional<Touch> touch = solid.cast(ball)) {
        // The gap is measured along the normal, not along the path: a ball that hits after 1 metre
        // at 60 degrees from the normal has a gap of 0.5.
        const double gap = -glm::dot(ball.direction, touch->normal) * touch->distance;
        contact.addManifoldPoint(ContactPoint(ball, touch->normal, gap));
    }
}

}  // namespace

Tumbler::Tumbler(Rigidbody& body) : body_(body) {
    Vec3 size = kSizeWithoutCollider;
    // Without a solid there are no balls and so no contacts; the assumed size still gives the body
    // an inertia.
    if (const Proxy* solid = Proxy::SolidOf(body)) {
        carrier_ = solid->carrier;
        size = fillWithBalls(solid->shape);
    }
    standIn_.setMassProps(body.mass(), ToBullet(InertiaOfBox(body.mass(), size) * kInertiaFactor));
    standIn_.setDamping(0, kAngularDamping);
    standIn_.setCenterOfMassTransform(frameInScene());
}

Vec3 Tumbler::fillWithBalls(const Shape& shape) {
    const Quat toOwn = inverse(body_.transform().rotation());
    const Point middle = (shape.extent().min + shape.extent().max) / 2.0;
    // Kept in the body's own axes, so that it turns with the body in frameInScene() and
    // writeScene().
    offset_ = toOwn * (ToVec3(middle) - body_.transform().position());

    Vec3 half;
    const auto include = [&](const Point& point) {
        const Vec3 own = toOwn * ToVec3(point - middle);
        // Taking both signs gives half sizes that are symmetric about the middle.
        half = maxEach(half, maxEach(own, -own));
    };
    shape.forTrianglesNear(shape.extent(), [&](const Triangle& triangle) { include(triangle.a); });
    if (const std::optional<Capsule>& capsule = shape.capsule()) {
        // One end is enough, as the other is its mirror image about the middle. The radius is
        // added on all axes afterwards.
        include(capsule->a);
        half += kOne * static_cast<float>(capsule->radius);
    }

    // The thinnest direction sets the radius, so no ball sticks out of the box.
    ballRadius_ = std::min({half.x, half.y, half.z});
    for (int corner = 0; corner < 8; ++corner) {
        const auto side = [corner](int bit) { return (corner & bit) != 0 ? 1.0f : -1.0f; };
        const Vec3 ball = (half - kOne * ballRadius_) * Vec3{side(1), side(2), side(4)};
        // Corners coincide where the box is as thin as a ball. Half sizes of (0.5, 0.2, 0.2) give
        // radius 0.2 and centres at x = -0.3 and 0.3, so two balls remain of eight.
        const auto isClose = [&](Vec3 other) { return distance(ball, other) < ballRadius_ / 4; };
        if (std::ranges::none_of(balls_, isClose)) balls_.push_back(ball);
    }
    return half * 2;
}

btTransform Tumbler::frameInScene() const {
    const Transform& transform = body_.transform();
    return btTransform(ToBullet(transform.rotation()), ToBullet(transform.position() + transform.rotation() * offset_));
}

void Tumbler::readScene() {
    body_.accelerate();
    standIn_.setCenterOfMassTransform(frameInScene());
    standIn_.setLinearVelocity(ToBullet(body_.velocity()));
    standIn_.setAngularVelocity(ToBullet(body_.angularVelocity()));
}

void Tumbler::findContacts(const ColliderIndex& index, float seconds, const btCollisionObject& scenery,
                           std::vector<btPersistentManifold>& contacts) const {
    const btTransform& frame = standIn_.getWorldTransform();
    for (const Vec3 own : balls_) {
        const btVector3 arm = frame.getBasis() * ToBullet(own);
        // Includes the spin, so balls on the same body may head in different directions.
        const Vec3 velocity = FromBullet(standIn_.getVelocityInLocalPoint(arm));
        const Sweep ball{ToPoint(FromBullet(frame.getOrigin() + arm)), ToPoint(normalized(velocity)),
                         length(velocity) * seconds, ballRadius_};
        // Holds the whole path of the ball and the look-around, whichever way it goes.
        const Extent region = Extent::Around(ball.origin, ball.radius + ball.length + kLookAround);
        for (const Shape* solid : index.solidsIn(region, carrier_)) {
            // The large thresholds let the solver take points whose gap is still open. The
            // manifold keeps the addresses of both objects, so they must stay in place until it is
            // solved.
            btPersistentManifold contact(&standIn_, &scenery, 0, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
            AddContactPoints(ball, *solid, contact);
            if (contact.getNumContacts() > 0) contacts.push_back(contact);
        }
    }
}

void Tumbler::advance(float seconds) {
    btTransform next;
    standIn_.predictIntegratedTransform(seconds, next);
    standIn_.setCenterOfMassTransform(next);
    standIn_.applyDamping(seconds);
}

void Tumbler::writeScene() const {
    const Quat rotation = FromBullet(standIn_.getOrientation());
    // Undoes frameInScene(): from the middle of the collider back to the body's origin.
    const Vec3 position = FromBullet(standIn_.getCenterOfMassPosition()) - rotation * offset_;
    // A position that is not finite would spoil the transform, so the last pose is kept instead.
    if (isFinite(position)) body_.transform().setPose(position, rotation);
    body_.setVelocity(FromBullet(standIn_.getLinearVelocity()));
    body_.setAngularVelocity(FromBullet(standIn_.getAngularVelocity()));
}

}  // namespace velmora::physics
