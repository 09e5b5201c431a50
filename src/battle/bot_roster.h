#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// The battle classes by class index, from no battle yet to the best.
inline constexpr std::string_view kClassLetters = "NGFEDCBAS";

/// The built-in accounts that bots ride as, and the given names that they go by: `data/bots.json`.
struct Bots {
    Bots();

    std::vector<std::string> SomeMaleNames;
    std::vector<std::string> SomeFemaleNames;
    /// By class index and slot. Class N has no accounts.
    std::array<std::vector<std::string>, kClassLetters.size()> UserNames;
    /// The outfit text of the account in the same cell.
    std::array<std::vector<std::string>, kClassLetters.size()> Wears;
};

}  // namespace velmora
