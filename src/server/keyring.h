#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cloud/signature.h"
#include "server/caller.h"

namespace velmora {

/// Knows the secret behind every access key: the operator's, and those of the players' sessions.
///
/// Sessions are not stored. A session token names its player, the user id that it holds and its end and is sealed with
/// a key made from the operator's secret, so sessions survive a restart, and all end when the operator's credentials
/// are replaced.
class Keyring {
public:
    struct Key {
        Caller caller;
        std::string secret;
        std::chrono::sys_seconds expiry = std::chrono::sys_seconds::max();
    };

    explicit Keyring(Credentials operatorKeys);

    Credentials issue(const Caller& player, std::chrono::sys_seconds expiry) const;
    /// Empty for an unknown access key or a token that was not issued for it.
    std::optional<Key> find(std::string_view accessKeyId, std::string_view sessionToken) const;

private:
    std::string derive(std::string_view purpose, std::string_view accessKeyId, std::string_view claims) const;

    Credentials operator_;
    std::string sessionKey_;
};

}  // namespace velmora
