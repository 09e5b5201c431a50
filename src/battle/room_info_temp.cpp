/*
 * Builds a room's record and logs it.
 */
#include "battle/room_info_temp.h"

#include <fmt/format.h>

#include "platform/scene/log.h"

namespace velmora {

// IsBattle searches RoomName, not the moved-from name, so RoomName must stay declared before it.
RoomInfoTemp::RoomInfoTemp(std::string name, int countPlayers, bool isOpen)
    : RoomName(std::move(name)),
      CountPlayers(countPlayers),
      IsOpen(isOpen),
      IsBattle(RoomName.find("battle_") != std::string::npos) {
    LogInfo(fmt::format("RoomName:{} /playerCount:{} /isOpen:{}", RoomName, CountPlayers, IsOpen ? "True" : "False"));
}

}  // namespace velmora
