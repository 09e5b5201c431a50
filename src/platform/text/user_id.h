#pragma once

#include <string_view>

namespace velmora {

inline constexpr int kUserIdLength = 32;
inline constexpr std::string_view kUserIdAlphabet = "abcdefghijklmnopqrstuvwxyz1234567890";

/// Whether a text, perhaps from another player, has the form of a user id and so is safe in a file name or key.
inline bool IsUserId(std::string_view text) {
    return text.size() == kUserIdLength && text.find_first_not_of(kUserIdAlphabet) == std::string_view::npos;
}

}  // namespace velmora
