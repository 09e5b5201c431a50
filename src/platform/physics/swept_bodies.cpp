/*
 * Moves bodies as spheres that slide along the scenery, one fixed step at a time. A step reads
 * position, radius and velocity afresh from the scene, pushes overlapping pairs apart, then sweeps
 * the spheres against nearby solids and writes the result back. The entries are scratch space for
 * that pass; what lasts between steps is which bodies are enlisted and in what order.
 */
#include "platform/physics/swept_bodies.h"

#include "platform/physics/collider_index.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/application.h"

namespace velmora::physics {

void SweptBodies::enlist(Rigidbody& body, bool isMoved) {
    // Dropping an old entry first keeps a body from being listed twice, which would move it twice
    // per step.
    std::erase_if(entries_, [&](const Entry& entry) { return entry.body == &body; });
    if (isMoved) entries_.push_back({.body = &body});
}

// Bodies meet each other first, so that the scenery has the last word on where they end up.
void SweptBodies::step() {
    index_.refresh();
    for (Entry& entry : entries_) Prepare(entry);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // With k below i a pair meets once per step, and later pairs already see the corrections
        // made by earlier ones.
        for (std::size_t k = 0; k < i; ++k) Collide(entries_[k], entries_[i]);
    }
    for (Entry& entry : entries_) move(entry);
}

void SweptBodies::Prepare(Entry& entry) {
    entry.body->accelerate();
    const Proxy* solid = Proxy::SolidOf(*entry.body);
    // Without a solid capsule the default one stands in, which the zero radius checks below treat
    // as meeting nothing.
    const Capsule ball = solid ? solid->shape.capsule().value_or(Capsule{}) : Capsule{};
    entry.carrier = solid ? solid->carrier : nullptr;
    entry.sphere.center = entry.startCenter = ball.a;
    entry.sphere.radius = ball.radius;
    entry.sphere.velocity = ToPoint(entry.body->velocity());
}

// Without any bounce: the game adds its own.
void SweptBodies::Collide(Entry& first, Entry& second) {
    SlidingSphere& a = first.sphere;
    SlidingSphere& b = second.sphere;
    const double distance = glm::distance(a.center, b.center);
    const double depth = a.radius + b.radius - distance;
    if (depth <= 0 || a.radius == 0 || b.radius == 0) return;

    // Spheres with the same centre have no direction between them, so the x axis is taken instead
    // of dividing by zero.
    const Point apart = distance > 0 ? (b.center - a.center) / distance : Point(1, 0, 0);
    const double closing = std::max(0.0, glm::dot(a.velocity - b.velocity, apart));
    // The lighter body gives way more: with masses 1 and 3 the first takes 3/4, so a depth of 0.4
    // moves it by 0.3 and the other by 0.1.
    const double shareOfA = second.body->mass() / (first.body->mass() + second.body->mass());
    a.center -= apart * (depth * shareOfA);
    a.velocity -= apart * (closing * shareOfA);
    b.center += apart * (depth * (1 - shareOfA));
    b.velocity += apart * (closing * (1 - shareOfA));
}

void SweptBodies::move(Entry& entry) const {
    SlidingSphere& sphere = entry.sphere;
    std::vector<const Shape*> solids;
    if (sphere.radius > 0) solids = index_.solidsIn(sphere.reach(kStep), entry.carrier);
    sphere.advance(kStep, solids);

    Transform& transform = entry.body->transform();
    // The shift of the centre is added to the position, because the collider may sit away from the
    // body's origin.
    transform.setPosition(ToVec3(ToPoint(transform.position()) + sphere.center - entry.startCenter));
    entry.body->setVelocity(ToVec3(sphere.velocity));
}

}  // namespace velmora::physics
