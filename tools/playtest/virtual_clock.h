#pragma once

#include <cstdint>

namespace velmora {

/// When a run on the virtual clock begins: 2026-06-01 12:00 UTC, in milliseconds.
inline constexpr std::int64_t kVirtualClockStart = 1'780'315'200'000;

}  // namespace velmora
