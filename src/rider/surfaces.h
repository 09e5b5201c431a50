#pragma once

#include "platform/scene/game_object.h"

namespace velmora {

/// The tag of a rider's own object.
inline constexpr const char* kRiderTag = "Skater";

/// The ground counts as under the wheels up to this far from the centre of balance...
inline constexpr float kGroundReach = 1.2f;
/// ...and as gone beyond this.
inline constexpr float kGroundLost = 1.5f;

inline bool IsParkObject(const GameObject& object) {
    return object.hasTag("Jib") || object.hasTag("JibChild");
}

inline bool IsLandable(const GameObject& object) {
    return object.hasTag("Ground") || IsParkObject(object);
}

inline bool IsGrindTrigger(const GameObject& object) {
    return object.hasTag("GrindCollider");
}

inline bool IsRideable(const GameObject& object) {
    return IsLandable(object) || IsGrindTrigger(object);
}

inline bool IsTrampolineTrigger(const GameObject& object) {
    return object.name() == "colJump";
}

inline bool IsTrampoline(const GameObject& object) {
    return IsTrampolineTrigger(object) || object.name() == "072trampoline";
}

/// Degrees between a rider's line and its direction of travel, 0 to 90: riding backwards is as straight as forwards.
inline float SlipAngle(Vec3 forward, Vec3 velocity) {
    const float angle = angleBetween(forward, velocity);
    return angle > 90 ? 180 - angle : angle;
}

/// The direction of a velocity, turned a right angle to the right about the vertical.
inline Vec3 RightOf(Vec3 direction) {
    return Quat::euler(0, 90, 0) * normalized(direction);
}

/// Lets a timer run down; it may end slightly below 0.
inline void CountDown(float& timer, float seconds) {
    if (timer > 0) timer -= seconds;
}

}  // namespace velmora
