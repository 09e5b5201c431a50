#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/math/quat.h"

namespace velmora {

/// An argument of a remote call, or a room property. One that came from the network is finite, or valid UTF-8.
using RoomValue = std::variant<bool, int, float, std::string, Vec3>;
using RoomProperties = std::map<std::string, RoomValue, std::less<>>;

/// One line of the lobby's room list.
struct RoomListing {
    std::string name;
    int playerCount = 0;
    bool isOpen = true;
};

/// Where a networked object is. It travels with a precision of 2 mm and a quarter of a degree.
struct RoomPose {
    Vec3 position;
    Quat rotation;
};

}  // namespace velmora
