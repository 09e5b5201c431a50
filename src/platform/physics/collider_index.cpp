/*
 * Keeps running colliders findable by region. A change of transform only marks the Proxy stale and
 * queues it once; refresh() then refits each queued shape, looks up its bodies again if its root
 * is new, and files it in the scenery tree or the carried list. Queries do not refresh by
 * themselves, so after a move refresh() has to come first.
 */
#include "platform/physics/collider_index.h"

#include <algorithm>
#include <utility>

#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"

namespace velmora::physics {
namespace {

/// A park arrives row by row, which would leave the tree lopsided.
constexpr int kInsertionsPerBalancing = 64;
constexpr int kLeavesBalancedExactly = 4;
/// Covers the rounding to the tree's single precision.
constexpr double kTreeMargin = 0.001;

btDbvtVolume VolumeOf(const Extent& extent) {
    const Vec3 low = ToVec3(extent.min - kTreeMargin);
    const Vec3 high = ToVec3(extent.max + kTreeMargin);
    return btDbvtVolume::FromMM({low.x, low.y, low.z}, {high.x, high.y, high.z});
}

}  // namespace

Proxy::Proxy(Collider& owner, ColliderIndex& index) : collider(owner), id(index.nextId_++), index_(index) {
    collider.transform().addObserver(*this);
    onTransformChanged();
}

Proxy::~Proxy() {
    collider.transform().removeObserver(*this);
    // The queue holds plain pointers, so one left behind would dangle at the next refresh.
    if (isStale_) std::erase(index_.stale_, this);
    index_.remove(*this);
}

// The first solid collider decides: if it is not running or its shape is empty the answer is null,
// even when another solid follows.
const Proxy* Proxy::SolidOf(const Rigidbody& body) {
    for (const auto& component : body.object().components()) {
        const auto* candidate = dynamic_cast<const Collider*>(component.get());
        if (!candidate || candidate->role() != Collider::Role::Solid) continue;
        const Proxy* proxy = Of(*candidate);
        return proxy && !proxy->shape.extent().isEmpty() ? proxy : nullptr;
    }
    return nullptr;
}

void Proxy::forgetBody() {
    // No object's root is null, so the next refit cannot take its early return.
    root_ = nullptr;
    onTransformChanged();
}

void Proxy::onTransformChanged() {
    if (!std::exchange(isStale_, true)) index_.stale_.push_back(this);
}

void Proxy::refit() {
    isStale_ = false;
    collider.fit(shape);
    const GameObject* root = &collider.object().root();
    if (std::exchange(root_, root) == root) return;
    body = carrier = collider.object().getInParent<Rigidbody>();
    // Each body found further up overwrites the last, so the topmost wins; with a single body,
    // carrier equals body.
    for (const GameObject* above = collider.object().parent(); body && above; above = above->parent()) {
        if (const auto* outer = above->get<Rigidbody>()) carrier = outer;
    }
}

void ColliderIndex::refresh() {
    for (Proxy* proxy : stale_) {
        proxy->refit();
        place(*proxy);
    }
    stale_.clear();
    if (insertionsSinceBalancing_ < kInsertionsPerBalancing) return;
    insertionsSinceBalancing_ = 0;
    scenery_.optimizeTopDown(kLeavesBalancedExactly);
}

std::vector<const Shape*> ColliderIndex::solidsIn(const Extent& region, const Rigidbody* carrier) const {
    std::vector<const Shape*> solids;
    forAllNear(region, [&](const Proxy& proxy) {
        // Bodies that are not kinematic are left out, and so are kinematic ones under the same
        // carrier, or a rider's own bones would block it.
        const bool isFixed = !proxy.body || (proxy.body->isKinematic() && proxy.carrier != carrier);
        if (isFixed && proxy.collider.role() == Collider::Role::Solid) solids.push_back(&proxy.shape);
    });
    return solids;
}

void ColliderIndex::place(Proxy& proxy) {
    const bool isPresent = !proxy.shape.extent().isEmpty();
    // The list stores no bounds, so a carried proxy can stay where it is. A tree leaf holds its
    // own copy of the volume and has to be inserted anew.
    if (isPresent && proxy.body && proxy.isCarried_) return;
    remove(proxy);
    if (!isPresent) return;
    if (proxy.body) {
        proxy.isCarried_ = true;
        carried_.push_back(&proxy);
    } else {
        proxy.leaf_ = scenery_.insert(VolumeOf(proxy.shape.extent()), &proxy);
        ++insertionsSinceBalancing_;
    }
}

void ColliderIndex::remove(Proxy& proxy) {
    if (proxy.leaf_) scenery_.remove(std::exchange(proxy.leaf_, nullptr));
    if (std::exchange(proxy.isCarried_, false)) std::erase(carried_, &proxy);
}

}  // namespace velmora::physics
