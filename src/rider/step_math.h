#pragma once

#include "platform/math/quat.h"

namespace velmora {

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
