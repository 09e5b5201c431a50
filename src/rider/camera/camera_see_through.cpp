#include <algorithm>
#include <ranges>

#include "platform/physics/physics.h"
#include "platform/render/renderable.h"
#include "platform/scene/game_object.h"
#include "rider/camera/camera_controller.h"
#include "rider/skater.h"
#include "rider/step_math.h"

namespace velmora {
namespace {

/// What stands between the camera and the rider is drawn this opaque, so that the rider shows through it and the
/// thing itself is still seen.
constexpr float kSeeThroughOpacity = 0.3f;
/// Seconds over which a thing fades out when it comes in the way, and back when it has passed.
constexpr float kFadeOutSeconds = 0.15f;
constexpr float kFadeBackSeconds = 0.3f;
/// A thing that a sight line has just met stays faded this long, so that one grazed at its edge does not shimmer.
constexpr float kHoldSeconds = 0.25f;

/// The sight lines are this thick, so that an edge that just covers a limb counts.
constexpr float kSightRadius = 0.1f;
/// Short of the rider, a sight line no longer counts what it meets: that is what he rides on or grinds.
constexpr float kBesideRider = 0.3f;
/// Sight lines that may pass through several things, one after another.
constexpr int kMostInTheWay = 4;

// From the body's centre, along the rider's up: the head and the deck. And across the view: the shoulders.
constexpr float kToHead = 0.8f;
constexpr float kToDeck = -0.45f;
constexpr float kToShoulder = 0.3f;

}  // namespace

// Riding, the chase keeps its place behind the rider, also beside walls: a wall, a box or a bank that comes between
// them fades out for as long as it is in the way. Elsewhere everything is drawn whole again.
void CameraController::seeThroughToRider(bool isRiding) {
    for (Faded& faded : faded_) faded.held = isRiding ? faded.held - kStep : 0;
    if (isRiding) {
        for (Renderable* renderable : inTheWay()) {
            const auto found = std::ranges::find(faded_, Ref<Renderable>(renderable), &Faded::renderable);
            if (found == faded_.end()) {
                faded_.push_back({renderable, kHoldSeconds});
            } else {
                found->held = kHoldSeconds;
            }
        }
    }
    for (Faded& faded : faded_) {
        if (!faded.renderable) continue;
        float& opacity = faded.renderable->opacity;
        opacity = faded.held > 0
                      ? std::max(opacity - ((1 - kSeeThroughOpacity) * kStep / kFadeOutSeconds), kSeeThroughOpacity)
                      : std::min(opacity + ((1 - kSeeThroughOpacity) * kStep / kFadeBackSeconds), 1.0f);
    }
    std::erase_if(faded_, [](const Faded& faded) {
        return !faded.renderable || (faded.held <= 0 && faded.renderable->opacity >= 1);
    });
}

/// What the lines of sight from the camera to the rider's head, shoulders, middle and deck pass through: looked for
/// both ways, since a line never meets what it starts inside.
std::vector<Renderable*> CameraController::inTheWay() const {
    Physics& physics = app().service<Physics>();
    const Vec3 eye = transform().position();
    const Vec3 middle = skater->GetCenterOfBodyPosition();
    const Vec3 up = skater->Tra->up();
    const Vec3 across = transform().right() * kToShoulder;
    std::vector<const GameObject*> met;
    const auto meetAll = [&](Vec3 from, Vec3 to) {
        const Vec3 sight = to - from;
        for (int i = 0; i < kMostInTheWay; ++i) {
            const auto hit = physics.sphereCastScenery(
                Collider::Role::Solid, from, kSightRadius, sight, length(sight),
                [&met](const Collider& collider) { return std::ranges::find(met, &collider.object()) == met.end(); });
            if (!hit) return;
            met.push_back(hit->object.get());
        }
    };
    for (const Vec3 point : {middle + up * kToHead, middle, middle + up * kToDeck, middle + across, middle - across}) {
        const float reach = distance(eye, point) - kBesideRider;
        if (reach <= 0) continue;
        const Vec3 nearRider = point + normalized(eye - point) * kBesideRider;
        meetAll(eye, nearRider);
        meetAll(nearRider, eye);
    }
    // A thing's lights and parts are children of what it is drawn with.
    std::vector<Renderable*> renderables;
    for (const GameObject* object : met) {
        if (object->get<Renderable>() == nullptr) continue;
        for (Renderable* renderable : object->getAllInChildren<Renderable>()) {
            if (std::ranges::find(renderables, renderable) == renderables.end()) renderables.push_back(renderable);
        }
    }
    return renderables;
}

}  // namespace velmora
