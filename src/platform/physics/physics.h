#pragma once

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
/// Queries meet colliders of every role, but never one that they start inside, nor a face from behind. `skip` leaves
/// out the colliders of that object and of everything below it. A direction need not be of unit length; zero meets
/// nothing.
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

    void stepPhysics() override;

private:
    friend struct physics::World;

    std::unique_ptr<physics::World> world_;
};

}  // namespace velmora
