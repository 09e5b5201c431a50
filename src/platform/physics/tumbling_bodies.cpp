/*
 * Steps all tumbling bodies together, so that joints and contacts are solved as one group. The
 * solver object is built from the enlisted bodies at the first step after a change and then
 * reused. Each step reads the scene once, runs a fixed number of substeps of finding contacts,
 * solving and advancing, and writes the scene once.
 */
#include "platform/physics/tumbling_bodies.h"

#include <algorithm>
#include <deque>

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include "platform/physics/collider_index.h"
#include "platform/physics/joint.h"
#include "platform/physics/tumbler.h"
#include "platform/scene/application.h"

namespace velmora::physics {
namespace {

constexpr int kSubsteps = 2;
constexpr float kSubstep = kStep / kSubsteps;

// Counts the ancestors: 0 for a root object, 1 for its child.
int DepthOf(const Rigidbody* body) {
    int depth = 0;
    for (const GameObject* above = body->object().parent(); above; above = above->parent()) ++depth;
    return depth;
}

// An animation may have left the bone beyond its limits. They are widened to hold it, or it would be snapped back.
std::unique_ptr<btTypedConstraint> MakeConstraint(const Joint& joint, btRigidBody& own, btRigidBody& connected) {
    const btVector3 anchor = ToBullet(joint.transform().position());
    // This frame keeps the body's own axes while the other one carries the rest rotation, so the
    // angles are zero in the rest pose. Linear limits keep Bullet's default of zero, which holds
    // the two anchors together.
    const btTransform inOwn(btQuaternion::getIdentity(), own.getWorldTransform().invXform(anchor));
    const btTransform inConnected(ToBullet(joint.restRotation()), connected.getWorldTransform().invXform(anchor));
    auto constraint = std::make_unique<btGeneric6DofSpring2Constraint>(connected, own, inConnected, inOwn);

    const btVector3 angles(constraint->getAngle(0), constraint->getAngle(1), constraint->getAngle(2));
    // Bullet counts these angles the other way round.
    btVector3 lower = ToBullet(joint.limits().upper * -kDegToRad);
    // Negating swaps the ends: limits of -20 to 45 degrees become -45 to 20. If the bone is at 30
    // by this count, the upper end is then widened to 30.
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
    explicit Solver(std::vector<Rigidbody*> bodies) {
        // Must equal the time passed to advance(), as the solver turns gaps and limit errors into
        // speeds with it.
        settings_.m_timeStep = kSubstep;
        // Parents first: moving one moves its children.
        std::ranges::stable_sort(bodies, {}, DepthOf);
        for (Rigidbody* body : bodies) standIns_.push_back(&tumblers_.emplace_back(*body).standIn());
        // A second pass, since a joint may connect to a body that comes later in the list.
        for (Tumbler& tumbler : tumblers_) join(tumbler);
    }

    void step(const ColliderIndex& index) {
        for (Tumbler& tumbler : tumblers_) tumbler.readScene();
        for (int substep = 0; substep < kSubsteps; ++substep) {
            contacts_.clear();
            // Found anew for each substep, because the balls have moved since the last one.
            for (const Tumbler& tumbler : tumblers_) tumbler.findContacts(index, kSubstep, scenery_, contacts_);
            solve();
            for (Tumbler& tumbler : tumblers_) tumbler.advance(kSubstep);
        }
        // Runs in the parents-first order, so a child's own pose is written after its parent has
        // dragged it along.
        for (const Tumbler& tumbler : tumblers_) tumbler.writeScene();
    }

private:
    void join(Tumbler& own) {
        const auto* joint = own.body().object().get<Joint>();
        if (!joint) return;
        const auto other = std::ranges::find(tumblers_, joint->connected(), [](Tumbler& t) { return &t.body(); });
        // A joint to a body that is not tumbling gets no constraint.
        if (other != tumblers_.end()) constraints_.push_back(MakeConstraint(*joint, own.standIn(), other->standIn()));
    }

    void solve() {
        std::vector<btPersistentManifold*> contacts;
        // Addresses are taken once contacts_ is complete, as growing the vector would move its
        // elements.
        for (btPersistentManifold& contact : contacts_) contacts.push_back(&contact);
        std::vector<btTypedConstraint*> constraints;
        for (const auto& constraint : constraints_) constraints.push_back(constraint.get());
        const auto count = [](const auto& list) { return static_cast<int>(list.size()); };
        solver_.solveGroup(standIns_.data(), count(standIns_), contacts.data(), count(contacts), constraints.data(),
                           count(constraints), settings_, nullptr, nullptr);
    }

    // A plain collision object and no btRigidBody, so the solver treats it as immovable. It stands
    // for all scenery at once.
    btCollisionObject scenery_;
    std::deque<Tumbler> tumblers_;
    std::vector<btCollisionObject*> standIns_;
    std::vector<std::unique_ptr<btTypedConstraint>> constraints_;
    std::vector<btPersistentManifold> contacts_;
    btContactSolverInfo settings_;
    btSequentialImpulseConstraintSolver solver_;
};

TumblingBodies::TumblingBodies(ColliderIndex& index) : index_(index) {}

// Defined here because unique_ptr needs the complete Solver to destroy it.
TumblingBodies::~TumblingBodies() = default;

void TumblingBodies::enlist(Rigidbody& body, bool isMoved) {
    const bool wasMoved = std::erase(bodies_, &body) > 0;
    if (isMoved) bodies_.push_back(&body);
    // Switching off a body that was not listed changes nothing, so the solver is kept. Otherwise
    // it is rebuilt at the next step, once for however many changes came before.
    if (isMoved || wasMoved) solver_.reset();
}

void TumblingBodies::step() {
    if (bodies_.empty()) return;
    index_.refresh();
    if (!solver_) solver_ = std::make_unique<Solver>(bodies_);
    solver_->step(index_);
}

}  // namespace velmora::physics
