#pragma once

#include "park/jib_kinds.h"
#include "platform/scene/game_object.h"

namespace velmora {

/// The tag of a rider's own object.
inline constexpr const char* kRiderTag = "Skater";

/// The ground counts as under the wheels up to this far from the centre of balance...
inline constexpr float kGroundReach = 1.2f;
/// ...and as gone beyond this.
inline constexpr float kGroundLost = 1.5f;
/// A rider whose up direction has more height than this stands on level ground.
inline constexpr float kUpright = 0.9f;

inline bool IsParkObject(const GameObject& object) {
    return object.hasTag(kJibTag) || object.hasTag(kJibChildTag);
}

inline bool IsLandable(const GameObject& object) {
    return object.hasTag(kGroundTag) || IsParkObject(object);
}

inline bool IsGrindTrigger(const GameObject& object) {
    return object.hasTag(kGrindTriggerTag);
}

inline bool IsRideable(const GameObject& object) {
    return IsLandable(object) || IsGrindTrigger(object);
}

inline bool IsTrampolineTrigger(const GameObject& object) {
    return object.name() == kTrampolineTriggerName;
}

inline bool IsTrampoline(const GameObject& object) {
    return IsTrampolineTrigger(object) || object.name() == kTrampolineMatName;
}

}  // namespace velmora
