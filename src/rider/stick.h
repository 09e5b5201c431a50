#pragma once

#include "platform/math/vector.h"

namespace velmora {

/// Angles are those of `stickAngle`: 0 forward, 90 right.
inline constexpr float kStickForwardCone = 30;
inline constexpr float kStickBackCone = 150;

/// Degrees of the push stick's angle for one degree of heading a step: when turning, and when going forward.
inline constexpr float kStickPerTurnDegree = 50;
inline constexpr float kStickPerVeerDegree = 100;

/// Whether the push stick has left its dead zone.
inline bool IsHeld(Vec2 stick) {
    return length(stick) > 0.1f;
}

/// Whether a stick is far enough out to choose a trick or a spin.
inline bool IsThrown(Vec2 stick) {
    return length(stick) > 0.5f;
}

inline bool PointsForward(float angle) {
    return std::abs(angle) < kStickForwardCone;
}

inline bool PointsBack(float angle) {
    return std::abs(angle) > kStickBackCone;
}

/// One of eight directions, 0 to 7 clockwise from the top. The four straight ones are twice as wide as the diagonals.
inline int StickSector(float angle) {
    const float size = std::abs(angle);
    if (size <= kStickForwardCone) return 0;
    if (size >= kStickBackCone) return 4;
    const int fromTop = 1 + static_cast<int>(size >= 60) + static_cast<int>(size > 120);
    return angle > 0 ? fromTop : 8 - fromTop;
}

}  // namespace velmora
