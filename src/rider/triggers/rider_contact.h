#pragma once

#include "platform/physics/collider.h"
#include "rider/skater.h"
#include "rider/surfaces.h"
#include "state/db.h"

namespace velmora {

/// The listed rider whose main collider this is; absent for any other collider.
inline Ref<Skater> RiderOf(const Collider& collider) {
    return collider.object().hasTag(kRiderTag) ? DB::instance().GetSkater(collider.object()) : nullptr;
}

}  // namespace velmora
