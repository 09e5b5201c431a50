#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "state/store/z_conversion_extensions.h"

namespace velmora {

inline constexpr int kMaxCount = std::numeric_limits<int>::max();

/// A sum that stops at the ends of the range: some amounts come from other players.
constexpr int SaturatingAdd(int a, int b) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, -kMaxCount, kMaxCount));
}

/// Empty unless the text is an integer of 0 or more.
inline std::optional<int> ParseCount(std::string_view text) {
    const auto count = ParseInt(text);
    return count >= 0 ? count : std::nullopt;
}

}  // namespace velmora
