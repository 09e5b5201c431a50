#include "platform/physics/tumbling_bodies.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/bullet_shapes.h"
#include "platform/physics/collider_index.h"
#include "platform/physics/joint.h"
#include "platform/physics/sliding_sphere.h"
#include "platform/scene/application.h"

namespace velmora::physics {
namespace {

constexpr int kSubsteps = 2;
constexpr int kContactPoolSize = 128;
constexpr float kFriction = 0.7f;
constexpr float kAngularDamping = 0.7f;
/// Thin limbs turn too easily for the solver, and would tremble.
constexpr float kInertiaFactor = 4;
/// The part of a body's thickness that is kept out of the scenery at any speed.
constexpr float kCoreShare = 0.6f;
constexpr float kSizeWithoutCollider = 0.1f;

constexpr int kSceneryGroup = btBroadphaseProxy::StaticFilter;
constexpr int kBoneGroup = btBroadphaseProxy::DebrisFilter;

int DepthOf(const Rigidbody* body) {
    int depth = 0;
    for (const GameObject* above = body->object().parent(); above; above = above->parent()) ++depth;
    return depth;
}

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kContactPoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kContactPoolSize;
    return info;
}

/// A Rigidbody and its stand-in, whose origin is the middle of the collider.
class Bone {
public:
    explicit Bone(Rigidbody& body) : body_(body) {
        const Transform& transform = body.transform();
        if (const Proxy* solid = Proxy::SolidOf(body)) {
            const Extent& extent = solid->shape.extent();
            offset_ = inverse(transform.rotation()) * (ToVec3((extent.min + extent.max) / 2.0) - transform.position());
            hull_ = MakeHull(solid->shape, frame());
            carrier_ = solid->carrier;
        }
        btVector3 inertia;
        hull_->calculateLocalInertia(body.mass() * kInertiaFactor, inertia);
        standIn_ = std::make_unique<btRigidBody>(body.mass(), nullptr, hull_.get(), inertia);
        standIn_->setFriction(kFriction);
        standIn_->setDamping(0, kAngularDamping);
        standIn_->setActivationState(DISABLE_DEACTIVATION);
        standIn_->setCenterOfMassTransform(frame());
    }

    Rigidbody& body() const { return body_; }
    btRigidBody& standIn() const { return *standIn_; }
    bool collides() const { return carrier_ != nullptr; }

    void readScene() {
        body_.accelerate();
        standIn_->setCenterOfMassTransform(frame());
        standIn_->setLinearVelocity(ToBullet(body_.velocity()));
        standIn_->setAngularVelocity(ToBullet(body_.angularVelocity()));
        start_ = ToPoint(FromBullet(standIn_->getCenterOfMassPosition()));
    }

    /// The solver only sees what a body touches already, so a fast one would slip through a surface.
    void keepCoreOutside(const ColliderIndex& index) {
        btVector3& center = standIn_->getWorldTransform().getOrigin();
        SlidingSphere core;
        core.center = start_;
        core.velocity = (ToPoint(FromBullet(center)) - start_) / double{kStep};
        core.radius = thickness() * kCoreShare / 2;
        if (!core.advance(kStep, index.solidsIn(core.reach(kStep), carrier_))) return;
        center = ToBullet(ToVec3(core.center));
        standIn_->setLinearVelocity(ToBullet(ToVec3(core.velocity)));
    }

    void writeScene() const {
        const Quat rotation = FromBullet(standIn_->getOrientation());
        const Vec3 position = FromBullet(standIn_->getCenterOfMassPosition()) - rotation * offset_;
        if (isFinite(position)) body_.transform().setPose(position, rotation);
        body_.setVelocity(FromBullet(standIn_->getLinearVelocity()));
        body_.setAngularVelocity(FromBullet(standIn_->getAngularVelocity()));
    }

private:
    btTransform frame() const {
        const Transform& transform = body_.transform();
        return btTransform(ToBullet(transform.rotation()),
                           ToBullet(transform.position() + transform.rotation() * offset_));
    }

    float thickness() const {
        btVector3 low;
        btVector3 high;
        hull_->getAabb(btTransform::getIdentity(), low, high);
        const Vec3 size = FromBullet(high - low);
        return std::min({size.x, size.y, size.z}) - 4 * hull_->getMargin();
    }

    Rigidbody& body_;
    Vec3 offset_;
    const Rigidbody* carrier_ = nullptr;
    std::unique_ptr<btConvexShape> hull_ = std::make_unique<btSphereShape>(kSizeWithoutCollider);
    std::unique_ptr<btRigidBody> standIn_;
    Point start_{};
};

// An animation may have left the bone beyond its limits. They are widened to hold it, or it would be snapped back.
std::unique_ptr<btTypedConstraint> MakeConstraint(const Joint& joint, btRigidBody& own, btRigidBody& connected) {
    const btVector3 anchor = ToBullet(joint.transform().position());
    const btTransform inOwn(btQuaternion::getIdentity(), own.getWorldTransform().invXform(anchor));
    const btTransform inConnected(ToBullet(joint.restRotation()), connected.getWorldTransform().invXform(anchor));
    auto constraint = std::make_unique<btGeneric6DofSpring2Constraint>(connected, own, inConnected, inOwn);

    const btVector3 angles(constraint->getAngle(0), constraint->getAngle(1), constraint->getAngle(2));
    // Bullet counts these angles the other way round.
    btVector3 lower = ToBullet(joint.limits().upper * -kDegToRad);
    btVector3 upper = ToBullet(joint.limits().lower * -kDegToRad);
    lower.setMin(angles);
    upper.setMax(angles);
    constraint->setAngularLowerLimit(lower);
    constraint->setAngularUpperLimit(upper);
    return constraint;
}

}  // namespace

class TumblingBodies::Solver {
public:
    Solver(const ColliderIndex& index, std::vector<Rigidbody*> bodies) : index_(index), sceneryShape_(index) {
        world_.setGravity({0, 0, 0});
        scenery_.setCollisionShape(&sceneryShape_);
        scenery_.setFriction(1);
        world_.addCollisionObject(&scenery_, kSceneryGroup, kBoneGroup);

        // Parents first: moving one moves its children.
        std::ranges::stable_sort(bodies, {}, DepthOf);
        for (Rigidbody* body : bodies) {
            const Bone& bone = bones_.emplace_back(*body);
            world_.addRigidBody(&bone.standIn(), kBoneGroup, bone.collides() ? kSceneryGroup : 0);
        }
        for (const Bone& bone : bones_) join(bone);
    }

    ~Solver() {
        for (const auto& constraint : constraints_) world_.removeConstraint(constraint.get());
    }

    void step() {
        for (Bone& bone : bones_) bone.readScene();
        for (int substep = 0; substep < kSubsteps; ++substep) world_.stepSimulation(kStep / kSubsteps, 0);
        for (Bone& bone : bones_) {
            if (bone.collides()) bone.keepCoreOutside(index_);
            bone.writeScene();
        }
    }

private:
    void join(const Bone& bone) {
        const auto* joint = bone.body().object().get<Joint>();
        if (!joint) return;
        const auto other = std::ranges::find(bones_, joint->connected(), [](const Bone& b) { return &b.body(); });
        if (other == bones_.end()) return;
        world_.addConstraint(constraints_.emplace_back(MakeConstraint(*joint, bone.standIn(), other->standIn())).get());
    }

    const ColliderIndex& index_;
    SceneryShape sceneryShape_;
    btCollisionObject scenery_;
    std::vector<Bone> bones_;
    std::vector<std::unique_ptr<btTypedConstraint>> constraints_;
    btDefaultCollisionConfiguration configuration_{SmallPools()};
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
};

TumblingBodies::TumblingBodies(ColliderIndex& index) : index_(index) {}

TumblingBodies::~TumblingBodies() = default;

void TumblingBodies::enlist(Rigidbody& body, bool isMoved) {
    const bool wasMoved = std::erase(bodies_, &body) > 0;
    if (isMoved) bodies_.push_back(&body);
    if (isMoved || wasMoved) solver_.reset();
}

void TumblingBodies::step() {
    if (bodies_.empty()) return;
    index_.refresh();
    if (!solver_) solver_ = std::make_unique<Solver>(index_, bodies_);
    solver_->step();
}

}  // namespace velmora::physics
