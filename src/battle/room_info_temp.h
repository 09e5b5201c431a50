#pragma once

#include <string>

namespace velmora {

/// A snapshot of one room of the lobby's room list.
struct RoomInfoTemp {
    RoomInfoTemp(std::string name, int countPlayers, bool isOpen);

    std::string RoomName;
    int CountPlayers;  ///< Players only: the room service does not count bots.
    bool IsOpen;       ///< The room accepts new players.
    bool IsBattle;     ///< The name contains "battle_".
};

}  // namespace velmora
