#pragma once

#include "platform/math/vector.h"

/// The few positions in which a bot ever holds its push stick.
namespace velmora::bot_stick {

inline constexpr Vec2 kRest{0, 0};
inline constexpr Vec2 kPush{0, 1};
inline constexpr Vec2 kBrake{0, -1};
inline constexpr Vec2 kVeerRight{0.2f, 0.8f};
inline constexpr Vec2 kVeerLeft{-0.2f, 0.8f};
inline constexpr Vec2 kTurnRight{1, -0.3f};
inline constexpr Vec2 kTurnLeft{-1, -0.3f};
inline constexpr Vec2 kDriftRight{1, 0};
inline constexpr Vec2 kDriftLeft{-1, 0};

}  // namespace velmora::bot_stick
