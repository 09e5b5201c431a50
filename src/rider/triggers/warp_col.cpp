#include "rider/triggers/warp_col.h"

#include "rider/triggers/rider_contact.h"

namespace velmora {
namespace {

/// Leaving the gate that was entered, and then its partner, uses the buffer up.
constexpr float kWarpBuffer = 4;
constexpr float kBufferPerExit = 2;

}  // namespace

void WarpCol::onTriggerEnter(Collider& other) {
    const Ref<Skater> rider = RiderOf(other);
    if (!rider || rider->TimeBufWarp > 0) return;
    rider->TimeBufWarp = kWarpBuffer;
    if (ToWarp) {
        rider->Warp(ToWarp->position());
    } else {
        rider->SeekAndWarp(transform().position());
    }
}

void WarpCol::onTriggerExit(Collider& other) {
    if (const Ref<Skater> rider = RiderOf(other)) rider->TimeBufWarp -= kBufferPerExit;
}

}  // namespace velmora
