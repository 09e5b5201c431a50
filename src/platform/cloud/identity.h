#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/cloud/provider_link.h"

namespace velmora {

/// The login under which velmora-server is told the game's user id, so that the id belongs to this identity.
inline constexpr const char* kUserLogin = "velmora-server/user";

/// The player's anonymous identity in the provider's identity pool, and the short-lived credentials it is given.
///
/// Whoever knows the identity's id can act as the player, so it is never logged, its file is private, and each
/// host has one of its own.
class CloudIdentity {
public:
    /// `error` is empty when `credentials()` are ready for use.
    using Callback = std::function<void(const std::string& error)>;

    CloudIdentity(ProviderLink& link, const ProviderSettings& settings, const std::filesystem::path& dataFolder);

    /// Runs `done` at once while the credentials are fresh. Callers that have to wait share one exchange.
    void refresh(HttpClient::Deadline deadline, Callback done);
    const Credentials& credentials() const { return credentials_; }
    /// The user id that the credentials were issued for, if the server was told one.
    const std::string& namedUserId() const { return namedUserId_; }
    /// The provider has refused the credentials.
    void expire() { expiry_ = {}; }
    /// From now on, velmora-server is told the game's user id at each exchange, and the next request brings fresh
    /// credentials that hold it. The provider's own pool is told nothing.
    void nameUser(const std::string& userId);

private:
    void requestIdentity();
    void takeIdentity(const HttpResponse& response);
    void requestCredentials(bool identityIsNew);
    void takeCredentials(const HttpResponse& response, const std::string& userId);
    void call(std::string_view operation, const std::string& body, HttpClient::Callback done);
    void finish(const std::string& error);

    ProviderLink* link_;
    Endpoint endpoint_;
    std::string pool_;
    std::filesystem::path file_;
    std::string identityId_;
    std::string userId_;
    /// The user id that the credentials were issued for.
    std::string namedUserId_;
    Credentials credentials_;
    std::chrono::sys_seconds expiry_;
    HttpClient::Deadline deadline_;
    std::vector<Callback> waiting_;
};

}  // namespace velmora
