#pragma once

#include <string>
#include <utility>

namespace velmora {

/// One bot of a battle room. No field may hold "/" or ";", which separate them in the bot stock text.
struct BotInfo {
    BotInfo() = default;

    /// An empty class becomes "N".
    BotInfo(std::string userName, std::string displayName, std::string wear, std::string trick, std::string battleClass)
        : UserName(std::move(userName)),
          UserDisplayName(std::move(displayName)),
          StrWear(std::move(wear)),
          StrTrick(std::move(trick)),
          Class(battleClass.empty() ? "N" : std::move(battleClass)) {}

    std::string UserName;  ///< Has the form of a player's id; keys the bot's face picture.
    std::string UserDisplayName;
    std::string StrWear;      ///< An outfit text.
    std::string StrTrick;     ///< A trick text: the bot's level for each catalogue position.
    std::string Class = "N";  ///< A battle class letter.

    bool operator==(const BotInfo&) const = default;
};

}  // namespace velmora
