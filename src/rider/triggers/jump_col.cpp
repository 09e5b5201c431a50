/*
 * Bounces one rider at a time off a trampoline. Entry decides whether the rider is falling in,
 * each stay pushes it along the trampoline's up direction, and `update()` lets go of it when time
 * runs out.
 */
#include "rider/triggers/jump_col.h"

#include "platform/physics/rigidbody.h"
#include "rider/triggers/rider_contact.h"

namespace velmora {
namespace {

/// At scale 1.
constexpr float kReach = 5;
/// Between the trampoline's up direction and the rider's way.
constexpr float kFallingInAngle = 100;
constexpr float kLongestBounce = 1;
constexpr float kCatchForce = 10000;
constexpr float kThrowForce = 12000;
constexpr float kThrowSpeed = 20;

}  // namespace

float JumpCol::angleOfTravel(const Skater& rider) const {
    return angleBetween(transform().up(), rider.Rigi->velocity());
}

void JumpCol::onTriggerEnter(Collider& other) {
    const Ref<Skater> rider = RiderOf(other);
    if (!rider || rider->IsOtherPeer) return;
    // The reach grows with the parent's x scale: at scale 2 it is 10.
    if (distance(rider->Tra->position(), transform().position()) > kReach * transform().parent()->localScale().x)
        return;
    // An angle of 90 is level with the mat, so from 100 on the rider is clearly heading into it.
    // Any other entry within reach clears the rider held before.
    currentSkater = angleOfTravel(*rider) >= kFallingInAngle ? rider : nullptr;
    timeBounding = 0;
}

void JumpCol::onTriggerStay(Collider& other) {
    if (!currentSkater || &other.object() != &currentSkater->object()) return;
    // Still heading in, so brake; once it heads out, push until it reaches `kThrowSpeed`.
    if (angleOfTravel(*currentSkater) > 90) {
        currentSkater->Rigi->addForce(transform().up() * kCatchForce);
    } else if (currentSkater->speed() < kThrowSpeed) {
        currentSkater->Rigi->addForce(transform().up() * kThrowForce);
    }
}

void JumpCol::update() {
    if (!currentSkater) return;
    timeBounding += app().time().delta;
    if (timeBounding > kLongestBounce) currentSkater = nullptr;
}

}  // namespace velmora
