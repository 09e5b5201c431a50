#include <algorithm>

#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "rider/skater.h"
#include "rider/skater_grind.h"
#include "rider/skater_run.h"
#include "rider/skater_state.h"
#include "rider/step_math.h"
#include "rider/surfaces.h"

namespace velmora {
namespace {

/// The ball under the rider meets what the wheels ride. Above it, the body is felt by two spheres, one at the hips
/// and one at the shoulders, which together reach from the top of the ball to the neck.
constexpr float kBodyHeights[] = {0.85f, 1.3f};
constexpr float kBodyRadius = 0.25f;
/// Faster than this into a post or a bar, and the rider goes down.
constexpr float kFallSpeed = 4;
/// What faces up this much lies under the body, and is the ball's to land on.
constexpr float kLeastFacingUp = 0.5f;
/// The share of the speed into the obstacle that comes back out of it.
constexpr float kRebound = 0.3f;

/// A bot lines up with rails by probes that meet only what its wheels ride, so it feels nothing more of an object that
/// it may grind.
bool IsGrindable(const Collider& obstacle) {
    return std::ranges::any_of(obstacle.object().parent()->children(),
                               [](const GameObject* part) { return IsGrindTrigger(*part); });
}

}  // namespace

// Posts, rails at chest height and the crowns of trees stop the body where the ball passes under them.
void Skater::meetObstacles() {
    if (grind->isGrinding()) return;
    const Vec3 travel = Rigi->velocity() * kStep;
    const float reach = length(travel);
    if (reach <= kEpsilon) return;
    auto& physics = app().service<Physics>();
    const Physics::Heeds heeds = [this](const Collider& obstacle) { return !IsAi || !IsGrindable(obstacle); };
    for (const float height : kBodyHeights) {
        const Vec3 body = Tra->position() + Tra->up() * height;
        if (const auto hit = physics.sphereCastScenery(Collider::Role::Obstacle, body, kBodyRadius, travel,
                                                       reach + kBodyRadius, heeds)) {
            return runInto(*hit);
        }
    }
}

void Skater::runInto(const RaycastHit& obstacle) {
    const Vec3 velocity = Rigi->velocity();
    const float into = -dot(velocity, obstacle.normal);
    if (into <= 0 || obstacle.normal.y > kLeastFacingUp) return;
    // What ran along the obstacle goes on; what ran into it turns back, a little of it.
    Rigi->setVelocity(velocity + obstacle.normal * (into * (1 + kRebound)));
    if (into > kFallSpeed && !skrun->OnRun) fallOver();
}

}  // namespace velmora
