#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "server/keyring.h"

namespace velmora {

/// The user id that a room pass proves: the pass is signed by a live session, lately, and names the user id that
/// its session holds. Empty otherwise.
std::optional<std::string> AdmitToRooms(const std::string& pass, const Keyring& keyring, std::chrono::sys_seconds now);

}  // namespace velmora
