/*
 * Answers ray and sphere queries against the collider proxies in the World that Physics owns, and
 * steps that World. Each query refreshes the index and lets it offer nearby proxies to a callback,
 * which filters them by object or role before it tests any geometry. Casts that want a single hit
 * share NearestTouch, and MakeHit turns a double precision touch back into floats.
 */
#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/physics/world.h"

namespace velmora {
namespace {

using namespace physics;

// A null `ancestor` matches nothing, because the walk then ends at null; queries without a `skip`
// rely on this.
bool IsWithin(const GameObject* object, const GameObject* ancestor) {
    while (object && object != ancestor) object = object->parent();
    return object != nullptr;
}

std::optional<Sweep> MakeSweep(Vec3 origin, float radius, Vec3 direction, float maxDistance) {
    // The length test also keeps `normalize` from dividing by zero. Only the direction is
    // normalised: (0, 0, 5) with a `maxDistance` of 10 sweeps 10 units, not 50.
    if (!isFinite(origin) || !isFinite(direction) || length(direction) <= kEpsilon) return std::nullopt;
    return Sweep{ToPoint(origin), glm::normalize(ToPoint(direction)), maxDistance, radius};
}

/// Whatever its role.
std::optional<Touch> CastAny(const Sweep& sweep, const Proxy& proxy) {
    const std::optional<Touch> touch = proxy.shape.cast(sweep);
    if (!touch) return std::nullopt;
    // A sweep may touch what it already overlaps at distance 0, and such a touch must not become a
    // hit. A ray has no volume, so it asks `contains` instead. Testing after the cast spares
    // proxies that were missed.
    const bool startsInside = sweep.radius > 0 ? proxy.shape.overlaps(Capsule{sweep.origin, sweep.origin, sweep.radius})
                                               : proxy.shape.contains(sweep.origin);
    return startsInside ? std::nullopt : touch;
}

std::optional<Touch> Cast(const Sweep& sweep, const Proxy& proxy, const GameObject* skip) {
    if (IsWithin(&proxy.collider.object(), skip) || proxy.collider.role() == Collider::Role::Obstacle)
        return std::nullopt;
    return CastAny(sweep, proxy);
}

bool IsHeeded(const Proxy& proxy, Collider::Role role, const Physics::Heeds& heeds) {
    return proxy.collider.role() == role && (!heeds || heeds(proxy.collider));
}

RaycastHit MakeHit(const Sweep& sweep, const Touch& touch, Collider& collider) {
    // At the touch the sphere's centre is one radius off the surface, so the contact point lies
    // back along the normal: centre height 0.5 and radius 0.5 over a floor give height 0.
    return {.collider = collider,
            .object = collider.object(),
            .point = ToVec3(sweep.at(touch.distance) - touch.normal * sweep.radius),
            .normal = ToVec3(touch.normal),
            .distance = static_cast<float>(touch.distance)};
}

/// The nearest touch among the colliders that `forEachNear` offers along the sweep, as `cast` meets them. The sweep
/// shortens to each nearer touch, so that the rest of the search need not look any farther.
template <class ForEachNear, class CastProxy>
std::optional<RaycastHit> NearestTouch(Sweep& sweep, const ForEachNear& forEachNear, const CastProxy& cast) {
    std::optional<Touch> nearest;
    Collider* touched = nullptr;
    forEachNear(sweep, [&](const Proxy& proxy) {
        if (!KeepNearer(nearest, cast(proxy))) return;
        touched = &proxy.collider;
        // `cast` must read this same `sweep` by reference to see the cut: after a touch at 8 of 20
        // units, the next proxy is swept over 8 only.
        sweep.length = nearest->distance;
    });
    if (!nearest) return std::nullopt;
    return MakeHit(sweep, *nearest, *touched);
}

}  // namespace

World& World::Of(const Component& component) {
    return *component.object().scene().application().service<Physics>().world_;
}

Physics::Physics() : world_(std::make_unique<World>()) {}

// Defined here, where World is complete, because `unique_ptr` needs the full type to delete it.
Physics::~Physics() = default;

void Physics::stepPhysics() {
    world_->swept.step();
    world_->tumbling.step();
    world_->triggers.step();
}

std::optional<RaycastHit> Physics::raycast(Vec3 origin, Vec3 direction, float maxDistance, const GameObject* skip) {
    return sphereCast(origin, 0, direction, maxDistance, skip);
}

std::optional<RaycastHit> Physics::sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                              const GameObject* skip) {
    std::optional<Sweep> sweep = MakeSweep(origin, radius, direction, maxDistance);
    if (!sweep) return std::nullopt;
    world_->index.refresh();
    return NearestTouch(
        *sweep, [this](const Sweep& probe, const auto& visit) { world_->index.forAllNear(probe, visit); },
        [&](const Proxy& proxy) { return Cast(*sweep, proxy, skip); });
}

std::vector<RaycastHit> Physics::raycastAll(Vec3 origin, Vec3 direction, float maxDistance, const GameObject* skip) {
    std::vector<RaycastHit> hits;
    const std::optional<Sweep> ray = MakeSweep(origin, 0, direction, maxDistance);
    if (!ray) return hits;
    world_->index.refresh();
    // The ray keeps its full length, since colliders behind the nearest one count too.
    world_->index.forAllNear(*ray, [&](const Proxy& proxy) {
        if (const auto touch = Cast(*ray, proxy, skip)) hits.push_back(MakeHit(*ray, *touch, proxy.collider));
    });
    // Stable, so hits at equal distances stay in the order the index offered them.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<RaycastHit> Physics::sphereCastScenery(Collider::Role role, Vec3 origin, float radius, Vec3 direction,
                                                     float maxDistance, const Heeds& heeds) {
    std::optional<Sweep> sweep = MakeSweep(origin, radius, direction, maxDistance);
    if (!sweep) return std::nullopt;
    world_->index.refresh();
    return NearestTouch(
        *sweep, [this](const Sweep& probe, const auto& visit) { world_->index.forSceneryNear(probe, visit); },
        [&](const Proxy& proxy) {
            // `heeds` is asked before the geometry, so it may see colliders that the sphere does
            // not touch. CastAny is used because Cast turns obstacles away.
            return IsHeeded(proxy, role, heeds) ? CastAny(*sweep, proxy) : std::optional<Touch>{};
        });
}

bool Physics::checkSphereScenery(Collider::Role role, Vec3 center, float radius, const Heeds& heeds) {
    const Capsule sphere{ToPoint(center), ToPoint(center), radius};
    bool found = false;
    world_->index.refresh();
    world_->index.forSceneryNear(sphere.extent(), [&](const Proxy& proxy) {
        // Once one is found, further proxies are still visited but no longer tested.
        found = found || (IsHeeded(proxy, role, heeds) && proxy.shape.overlaps(sphere));
    });
    return found;
}

bool Physics::checkSphere(Vec3 center, float radius, const GameObject* skip) {
    const Capsule sphere{ToPoint(center), ToPoint(center), radius};
    bool found = false;
    world_->index.refresh();
    world_->index.forAllNear(sphere.extent(), [&](const Proxy& proxy) {
        found = found || (!IsWithin(&proxy.collider.object(), skip) &&
                          proxy.collider.role() != Collider::Role::Obstacle && proxy.shape.overlaps(sphere));
    });
    return found;
}

}  // namespace velmora
