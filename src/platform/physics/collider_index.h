#pragma once

// Private to physics.

#include <cstdint>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "platform/physics/collider.h"
#include "platform/physics/shape.h"
#include "platform/scene/transform.h"

namespace velmora {
class Rigidbody;
}

namespace velmora::physics {

class ColliderIndex;

/// A running collider's entry in the index. What it says is as of the last `ColliderIndex::refresh`.
class Proxy final : private TransformObserver {
public:
    Proxy(Collider& owner, ColliderIndex& index);
    ~Proxy();
    Proxy(const Proxy&) = delete;
    Proxy& operator=(const Proxy&) = delete;

    /// Null while the collider is not running.
    static Proxy* Of(const Collider& collider) { return collider.proxy_.get(); }
    /// The solid collider on a body's own object; null when there is none.
    static const Proxy* SolidOf(const Rigidbody& body);

    /// Has the next refresh look for the collider's body again.
    void forgetBody();

    Collider& collider;
    /// Grows with every collider that is switched on: the order in which things are handled.
    const std::uint64_t id;
    Shape shape;
    /// The nearest and the outermost Rigidbody at or above the collider: a bone and its rider. Null for scenery.
    const Rigidbody* body = nullptr;
    const Rigidbody* carrier = nullptr;

private:
    friend class ColliderIndex;

    void onTransformChanged() override;
    void refit();

    ColliderIndex& index_;
    /// The root that the bodies were looked up under.
    const GameObject* root_ = nullptr;
    btDbvtNode* leaf_ = nullptr;
    bool isCarried_ = false;
    bool isStale_ = false;
};

/// Finds the colliders in a region. Scenery sits in a tree; the few that bodies carry move at every step, and are
/// kept in a list.
class ColliderIndex {
public:
    /// Catches up with the transforms.
    void refresh();

    const std::vector<const Proxy*>& carried() const { return carried_; }

    /// Calls `visit` for each collider of the scenery that `probe` (an Extent or a Sweep) may reach.
    template <class Probe, class Visit>
    void forSceneryNear(const Probe& probe, Visit visit) const {
        if (scenery_.m_root != nullptr) Descend(*scenery_.m_root, probe, visit);
    }

    template <class Probe, class Visit>
    void forAllNear(const Probe& probe, Visit visit) const {
        forSceneryNear(probe, visit);
        for (const Proxy* proxy : carried_) {
            if (probe.reaches(proxy->shape.extent())) visit(*proxy);
        }
    }

    /// What stops a body in that region: solid scenery, and the solids of kinematic bodies other than `carrier`.
    std::vector<const Shape*> solidsIn(const Extent& region, const Rigidbody* carrier) const;

private:
    friend class Proxy;

    template <class Probe, class Visit>
    static void Descend(const btDbvtNode& node, const Probe& probe, Visit& visit) {
        const btVector3& low = node.volume.Mins();
        const btVector3& high = node.volume.Maxs();
        if (!probe.reaches(Extent{{low.x(), low.y(), low.z()}, {high.x(), high.y(), high.z()}})) return;
        if (node.isleaf()) return visit(*static_cast<const Proxy*>(node.data));
        Descend(*node.childs[0], probe, visit);
        Descend(*node.childs[1], probe, visit);
    }

    void place(Proxy& proxy);
    void remove(Proxy& proxy);

    btDbvt scenery_;
    std::vector<const Proxy*> carried_;
    std::vector<Proxy*> stale_;
    std::uint64_t nextId_ = 0;
    int insertionsSinceBalancing_ = 0;
};

}  // namespace velmora::physics
