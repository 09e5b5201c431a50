#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cloud/signature.h"

namespace velmora {

/// What a game shows the room service to prove the user id that its session holds: the session's access key and
/// token, a time and that user id, signed with the session's secret. Only the server can tell whose the token is.
struct RoomPass {
    std::string accessKeyId;
    std::string sessionToken;
    std::string userId;
    std::chrono::sys_seconds time;
    std::string signature;

    static RoomPass make(const Credentials& credentials, std::string userId, std::chrono::sys_seconds now);
    /// Empty for a text that is not a pass in form; whether it is true is the server's to find out.
    static std::optional<RoomPass> read(std::string_view text);

    std::string text() const;
    bool isSignedWith(std::string_view secret) const;
};

}  // namespace velmora
