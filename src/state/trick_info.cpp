/*
 * Looks a trick's kind up by enum position, so kTags must keep TrickType's order; OTHER (7) gives
 * "O".
 */
#include "state/trick_info.h"

#include <array>

namespace velmora {

std::string_view TrickInfo::GetTypeText() const {
    constexpr std::array<std::string_view, 7> kTags = {"A", "G", "H", "W", "B", "F", "GR"};
    const auto index = static_cast<std::size_t>(Type);
    return index < kTags.size() ? kTags[index] : "O";
}

}  // namespace velmora
