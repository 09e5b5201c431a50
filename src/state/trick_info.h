#pragma once

#include <string>
#include <string_view>

namespace velmora {

/// One trick of the catalogue. Records are built once and never change.
struct TrickInfo {
    enum class TrickType { ACTION, GRAB, HANDLE, WHIP, BRI, FRONT, GRIND, OTHER };

    int ID = 0;
    int Star = 1;  ///< Rarity, 1 to 5.
    TrickType Type = TrickType::ACTION;
    int Score = 0;           ///< Points at level 1.
    std::string Name;        ///< Shown to the player; the same in both languages.
    std::string MotionName;  ///< The animation clip that shows the trick.

    /// The kind's tag for lists: "A", "G", "H", "W", "B", "F", "GR" or "O".
    std::string_view GetTypeText() const;
};

}  // namespace velmora
