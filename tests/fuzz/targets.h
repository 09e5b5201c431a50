#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>
#include <string_view>

namespace velmora::fuzz {

/// Takes one input, any bytes at all. It throws, or crashes, only when the game has a fault.
using Feed = std::function<void(std::string_view)>;

Feed LayoutTarget();
Feed TextsTarget();
Feed SaveTarget();
Feed CloudReplyTarget();
Feed RoomPacketsTarget();
Feed ServerRequestTarget();

struct Target {
    std::string_view name;  ///< Also its folder in corpus/.
    Feed (*make)();
};

inline constexpr std::array<Target, 6> kTargets = {{
    {"layout", LayoutTarget},
    {"texts", TextsTarget},
    {"save", SaveTarget},
    {"cloud_reply", CloudReplyTarget},
    {"room_packets", RoomPacketsTarget},
    {"server_request", ServerRequestTarget},
}};

inline void Require(bool holds, const char* promise) {
    if (!holds) throw std::logic_error(promise);
}

/// Removes the text up to the first separator from `rest`, and returns it.
inline std::string_view TakeUntil(char separator, std::string_view& rest) {
    const std::string_view taken = rest.substr(0, rest.find(separator));
    rest.remove_prefix(std::min(taken.size() + 1, rest.size()));
    return taken;
}

}  // namespace velmora::fuzz
