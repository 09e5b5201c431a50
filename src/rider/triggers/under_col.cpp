#include "rider/triggers/under_col.h"

#include "rider/skater.h"
#include "rider/skater_state.h"
#include "rider/surfaces.h"

namespace velmora {

void UnderCol::onTriggerEnter(Collider& other) {
    using enum SkaterState::State;
    const GameObject& touched = other.object();
    if (skater->skst->isIn(OLLIE, AIR, RUNJUMP) && IsLandable(touched) && !IsTrampolineTrigger(touched)) {
        skater->Randing();
    }
}

void UnderCol::onTriggerStay(Collider& other) {
    constexpr int kStaysBetweenChecks = 10;
    // Every contact's stay counts, whatever it touches; the one that comes eleventh is checked.
    if (++frameSpan <= kStaysBetweenChecks) return;
    frameSpan = 0;
    onTriggerEnter(other);
}

}  // namespace velmora
