/*
 * Pushes a rider that has got into a park object back against its own facing, 0.2 for each contact
 * call, whatever side it was touched from.
 */
#include "rider/triggers/penetrate_guard.h"

#include "platform/physics/rigidbody.h"
#include "rider/skater.h"
#include "rider/skater_run.h"
#include "rider/surfaces.h"

namespace velmora {

void PenetrateGuard::onTriggerStay(Collider& other) {
    constexpr float kStepBack = 0.2f;
    if (skater->IsOtherPeer || !IsParkObject(other.object()) || IsTrampolineTrigger(other.object())) return;
    const bool isOnFoot = skater->skrun->OnRun;
    // A surfing rider passes through unless it is on foot.
    if (skater->IsSurf && !isOnFoot) return;
    skater->Tra->translate(skater->Tra->forward() * -kStepBack);
    if (!isOnFoot) skater->Rigi->setVelocity({});
}

}  // namespace velmora
