#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/math/vector.h"
#include "platform/physics/collider.h"
#include "platform/scene/application.h"

namespace velmora {

namespace physics {
struct World;
}

/// Where a query met a collider. Flat and vertical faces give exact normals and distances.
struct RaycastHit {
    Ref<Collider> collider;
    /// The collider's own object.
    Ref<GameObject> object;
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;
};

/// The bodies and colliders of one Application: `app().service<Physics>()`.
///
/// Queries meet colliders of every role but obstacles, and never one that they start inside, nor a face from behind.
/// `skip` leaves out the colliders of that object and of everything below it. A direction need not be of unit length;
/// zero meets nothing.
class Physics : public Service {
public:
    static constexpr float kGravity = 9.81f;
    static constexpr float kAnyDistance = std::numeric_limits<float>::infinity();

    Physics();
    ~Physics() override;

    /// The nearest hit.
    std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance = kAnyDistance,
                                      const GameObject* skip = nullptr);
    /// One hit for each collider on the ray, nearest first.
    std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance = kAnyDistance,
                                       const GameObject* skip = nullptr);
    /// The first thing that a moving sphere touches; `distance` is how far its centre got.
    std::optional<RaycastHit> sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                         const GameObject* skip = nullptr);
    /// Whether a sphere touches any collider.
    bool checkSphere(Vec3 center, float radius, const GameObject* skip = nullptr);

    /// Which of the colliders in its way a query heeds. An empty one heeds them all.
    using Heeds = std::function<bool(const Collider&)>;
    /// The first collider of the scenery (one that no body carries) in that role that a moving sphere touches, among
    /// those that `heeds` lets count. Only these queries meet obstacles.
    std::optional<RaycastHit> sphereCastScenery(Collider::Role role, Vec3 origin, float radius, Vec3 direction,
                                                float maxDistance, const Heeds& heeds = {});
    /// Whether a sphere touches a collider of the scenery in that role that `heeds` lets count.
    bool checkSphereScenery(Collider::Role role, Vec3 center, float radius, const Heeds& heeds = {});

    void stepPhysics() override;

private:
    friend struct physics::World;

    std::unique_ptr<physics::World> world_;
};

}  // namespace velmora
